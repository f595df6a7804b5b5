// Screen capture for a headless run: nothing is drawn, so the picture is the
// screen's size in black. It is written as a PNG under the data folder's
// "Screenshots" folder, with a name the game makes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/net/bytes.h"
#include "engine/scene/service.h"

namespace engine {

class World;

class ScreenCapture final : public Service {
 public:
  static constexpr const char* kFolder = "Screenshots";

  explicit ScreenCapture(World& world) : world_(world) {}

  // False (with a log line) when the file store refuses the name or the write fails.
  bool capture_screenshot(const std::string& file_name);
  // Every name captured so far, in order.
  const std::vector<std::string>& captured() const { return captured_; }

  // A width x height RGB picture of one colour, as PNG bytes.
  static Bytes encode_png(int width, int height, unsigned char r, unsigned char g, unsigned char b);

 private:
  World& world_;
  std::vector<std::string> captured_;
};

}  // namespace engine
