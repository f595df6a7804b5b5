// A hurdle turning about its own z axis, 50 degrees a second; it hurts no one.
#pragma once

#include "engine/scene/component.h"

class revolving_hurdle_rotation : public engine::Behaviour<revolving_hurdle_rotation> {
 public:
  float angle = 40;    // kept for the scene; the turn does not read it
  float speed = 1.5f;  // likewise

  void update() override;
};
