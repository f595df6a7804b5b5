// The fire trap's burning volume; the level builder sets its rate and damage.
// The burning itself is built on this class.
#pragma once

#include "engine/scene/component.h"

class fire_collision : public engine::Behaviour<fire_collision> {
 public:
  float emmision_decrease_rate = 0;
  float set_damage = 0;
};
