// A tile that bobs: each frame it moves by sin(game time) times its range,
// along y, x or z as its axes say.
#pragma once

#include "engine/scene/component.h"

class ups_tiles : public engine::Behaviour<ups_tiles> {
 public:
  bool is_floating = false;
  float float_range = 0;
  bool is_around_x_axis = false;
  bool is_around_y_axis = false;

  void update() override;
};
