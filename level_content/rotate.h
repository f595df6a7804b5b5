// A prop that spins about its axis every physics step at `speed` degrees a
// second.
#pragma once

#include "level_content/spinning_prop.h"

class Rotate : public SpinningProp<Rotate> {
 public:
  float speed = 100;

  void fixed_update() override;
};
