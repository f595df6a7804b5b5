// An HTTP server on the loopback address, on a port the system picks, served
// from its own thread. Test servers derive from it, set their routes on
// `server_` and then call start(). A route may hold its request until the
// server stops, to stand for a server that never answers.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vtest {

class LoopbackServer {
 public:
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { stop(); }

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string url(const std::string& path) const { return base() + path; }

 protected:
  LoopbackServer() = default;

  // Binds and serves; returns once the server accepts connections.
  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Lets held requests go, then stops and joins the thread. A derived server
  // whose routes read its own members calls this first in its destructor, so
  // no request runs on members already gone.
  void stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(m_);
      released_ = true;
    }
    cv_.notify_all();
    server_.stop();
    thread_.join();
  }

  // Holds a request (its lock on m_ taken) until stop() or the limit.
  void hold(std::unique_lock<std::mutex>& lock, std::chrono::seconds limit) {
    cv_.wait_for(lock, limit, [this] { return released_; });
  }

  httplib::Server server_;
  // Guards released_ and whatever state a derived server's routes share.
  std::mutex m_;

 private:
  int port_ = 0;
  std::thread thread_;
  std::condition_variable cv_;
  bool released_ = false;
};

}  // namespace vtest
