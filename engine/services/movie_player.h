// The full-screen movie player. Headless there is no picture: a movie plays
// for no time and reports finished at the start of the next frame.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/services/local_service.h"

namespace engine {

struct MovieOptions {
  Color background{0, 0, 0, 1};
  bool controls_hidden = true;
  bool aspect_fill = true;  // scale to fill the screen, keeping the aspect (cropping)
};

class MoviePlayer final : public LocalService {
 public:
  explicit MoviePlayer(World& world) : LocalService(world) {}

  void play(const std::string& address, MovieOptions options = {},
            std::function<void()> finished = {});
  bool is_playing() const { return playing_ > 0; }

 private:
  int playing_ = 0;
};

}  // namespace engine
