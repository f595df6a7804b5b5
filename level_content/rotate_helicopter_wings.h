// Helicopter blades: `rotateSpeed` degrees about their own forward axis each
// frame, whatever the frame's length.
#pragma once

#include "engine/scene/component.h"

class RotateHelicopterWings : public engine::Behaviour<RotateHelicopterWings> {
 public:
  float rotateSpeed = 2;

  void update() override;
};
