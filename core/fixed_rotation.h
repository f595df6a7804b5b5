// Keeps the world rotation it was created with, whatever its parent does.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class FixedRotation : public engine::Behaviour<FixedRotation> {
 public:
  void awake() override;
  void late_update() override;

 private:
  engine::Quat rotation_;
};
