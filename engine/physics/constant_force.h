// Pushes its object's Rigidbody with the same force every physics step.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class ConstantForce : public Behaviour<ConstantForce> {
 public:
  Vec3 force;
  Vec3 relative_force;
  Vec3 torque;
  Vec3 relative_torque;

  void fixed_update() override;
};

}  // namespace engine
