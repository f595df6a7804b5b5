// One tile of the spike trap, rising and sinking on a cycle; the builder sets
// its timings and damage, the cycle is built on this class.
#pragma once

#include "engine/scene/component.h"

class spike_tiles : public engine::Behaviour<spike_tiles> {
 public:
  float tween_value_up = 0;
  float tween_value_down = 0;
  float up_time = 0;
  float down_time = 0;
  float damage_cost = 0;
};
