// A rotor that turns a fixed `rotateSpeed` x 100 degrees every physics step,
// whatever the step's length (200 degrees a step by default).
#pragma once

#include "level_content/spinning_prop.h"

class RotateCopter : public SpinningProp<RotateCopter> {
 public:
  float rotateSpeed = 2;

  void fixed_update() override;
};
