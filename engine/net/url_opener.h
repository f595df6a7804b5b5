// Opens addresses in the platform's browser or store. Only https pages and
// the store's own "market://" links are opened; anything else ("javascript:",
// "file:", plain http, ...) is refused and logged. Headless, "opening" means
// recording the address so tests and the command can read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace engine {

class UrlOpener final : public Service {
 public:
  explicit UrlOpener(World& world) : world_(world) {}

  // True when the address was opened.
  bool open(const std::string& url);
  static bool is_allowed(const std::string& url);

  // Every opened address, in order.
  const std::vector<std::string>& opened() const { return opened_; }
  // Called for each opened address (the command prints them).
  std::function<void(const std::string&)> on_open;

 private:
  World& world_;
  std::vector<std::string> opened_;
};

}  // namespace engine
