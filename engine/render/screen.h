// The display the cameras draw into. Headless runs pretend a landscape phone
// at 1920x1080; tests and the command may set another size.
#pragma once

#include "engine/scene/service.h"

namespace engine {

class Screen final : public Service {
 public:
  int width = 1920;
  int height = 1080;
  float dpi = 440;
};

}  // namespace engine
