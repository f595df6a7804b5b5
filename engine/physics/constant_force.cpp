/*
 * Adds the component's forces and torques to the Rigidbody on the same object at each fixed
 * update, skipping zero vectors and doing nothing without a Rigidbody.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {

void ConstantForce::fixed_update() {
  Rigidbody* rb = game_object().get<Rigidbody>();
  if (!rb) return;
  if (force.sqr_length() > 0) rb->add_force(force);
  if (relative_force.sqr_length() > 0) rb->add_relative_force(relative_force);
  if (torque.sqr_length() > 0) rb->add_torque(torque);
  if (relative_torque.sqr_length() > 0) rb->add_relative_torque(relative_torque);
}

}  // namespace engine
