// A real HTTP server on the loopback address, on a port the system picks,
// serving a few fixed answers to the web client tests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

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
    // Accepts the request and never answers, until the test ends.
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(m_);
      hold(lock, std::chrono::seconds(10));
      res.set_content("late", "text/plain");
    });
    start();
  }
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
