// A real HTTP server on the loopback address, on a port the system picks,
// serving a few fixed answers to the web client tests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/loopback_server.h"

namespace vtest {

// The start of a PNG file: its signature and the IHDR chunk (without its CRC).
inline std::string png_header(unsigned w, unsigned h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&](unsigned v) {
    for (int sh = 24; sh >= 0; sh -= 8) s.push_back(char((v >> sh) & 0xFF));
  };
  be32(13);
  s += "IHDR";
  be32(w);
  be32(h);
  s += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, methods
  return s;
}

class LocalServer : public LoopbackServer {
 public:
  LocalServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello world", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "application/octet-stream");
    });
    // No length announced: the cap must hold while the chunks stream in.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= 10000) {
                                           sink.done();
                                         } else {
                                           std::string chunk(1000, 'y');
                                           sink.write(chunk.data(), chunk.size());
                                         }
                                         return true;
                                       });
    });
    server_.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(png_header(64, 32) + std::string(40, '\0'), "image/png");
    });
    server_.Get("/record", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"UrlImgBg":"https://cdn.example/promo.png","status":"success","lat":51})",
                      "application/json");
    });
    // Redirects the client must refuse: another host (the same machine under
    // another name), credentials, another scheme; and a chain that never ends.
    server_.Get("/to-other-host", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://localhost:" + std::to_string(port()) + "/hello");
    });
    server_.Get("/to-user-info", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://user:pw@127.0.0.1:" + std::to_string(port()) + "/hello");
    });
    server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/hello");
    });
    server_.Get("/to-space", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hel lo");
    });
    server_.Get("/loop",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_.Get("/moved-twice", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1:" + std::to_string(port()) + "/moved");
    });
    // Accepts the request and never answers, until the test ends.
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(m_);
      hold(lock, std::chrono::seconds(10));
      res.set_content("late", "text/plain");
    });
    start();
  }
};

// A server that sends its answer's header one byte at a time, a little
// faster than any read time-out, for as long as the client listens.
class DrippingServer {
 public:
  explicit DrippingServer(std::chrono::milliseconds gap) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(listen_fd_, 4);
    thread_ = std::thread([this, gap] {
      int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) return;
      const std::string header = "HTTP/1.1 200 OK\r\nX-Slow: " + std::string(100000, 'a');
      for (char c : header) {
        if (stop_ || ::send(fd, &c, 1, MSG_NOSIGNAL) != 1) break;
        std::this_thread::sleep_for(gap);
      }
      ::close(fd);
    });
  }
  ~DrippingServer() {
    stop_ = true;
    ::shutdown(listen_fd_, SHUT_RDWR);
    ::close(listen_fd_);
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A loopback port nothing listens on: bound, read back and closed again.
inline int closed_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace vtest
