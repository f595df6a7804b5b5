// A moving (or floating) tile; the builder sets its axis, travel and speed, the
// motion is built on this class.
#pragma once

#include "engine/scene/component.h"

class TileMovement : public engine::Behaviour<TileMovement> {
 public:
  bool Xaxis = false;
  float value = 0;
  bool is_floating = false;
  bool is_misc = false;
  float floating_speed = 0;
};
