// A vehicle wheel: a suspension ray cast down from its object along the
// body's up, a spring holding the body, and the tyre's grip pushing the body
// at the contact. It belongs to the nearest Rigidbody above it. The frame loop
// steps every enabled wheel after the fixed updates and before the physics
// step, so torques set in a fixed update act in the same step.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

class WheelCollider : public Behaviour<WheelCollider> {
 public:
  float radius = 0.5f;
  float mass = 20;                   // of the wheel, for its spin while off the ground
  float suspension_distance = 0.3f;  // travel of the spring below the wheel's object
  float spring = 35000;              // newtons per metre of compression
  float damper = 4500;               // newtons per metre per second
  float friction = 1;                // grip as a fraction of the load, both ways

  // Newton-metres; positive drives along the wheel's forward (+Z of its object).
  float motor_torque = 0;
  // Newton-metres against the spin, whatever its direction; never reverses it.
  float brake_torque = 0;
  // Degrees about the body's up; positive turns the wheel's forward to the right.
  float steer_angle = 0;

  // Revolutions per minute, positive while rolling forward.
  float rpm() const { return rpm_; }
  bool is_grounded() const { return grounded_; }
  // The last contact; false while off the ground.
  bool get_ground_hit(RaycastHit& hit) const;

  void on_enable() override;
  void on_disable() override;

  // Called by the wheel pass of each physics step; `body_wheels` is the number of
  // enabled wheels on the same body, which share its mass.
  void step(float dt, int body_wheels);
  Rigidbody* body() const;

 private:
  float spin_ = 0;  // radians per second
  float rpm_ = 0;
  bool grounded_ = false;
  RaycastHit hit_;
};

}  // namespace engine
