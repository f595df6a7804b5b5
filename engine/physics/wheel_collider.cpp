#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * kPi);

float sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}
}  // namespace

bool WheelCollider::get_ground_hit(RaycastHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::on_enable() {
  world().service<WheelSystem>().add(*this);
}

void WheelCollider::on_disable() {
  if (auto* s = world().find_service<WheelSystem>()) s->remove(*this);
  grounded_ = false;
}

Rigidbody* WheelCollider::body() const {
  return game_object().get_in_parent<Rigidbody>();
}

void WheelCollider::step(float dt, int body_wheels) {
  Rigidbody* rb = body();
  if (!rb || !rb->is_active_and_enabled() || dt <= 0) return;
  Transform& self = transform();
  const Quat body_rot = rb->transform().rotation();
  const Vec3 up = body_rot * Vec3::up();
  const Vec3 origin = self.position();
  const float reach = suspension_distance + radius;

  // The nearest ground below, not the vehicle itself.
  grounded_ = false;
  for (const RaycastHit& h : world().service<PhysicsWorld>().raycast_all(origin, -up, reach)) {
    if (h.collider && h.collider->attached_rigidbody() == rb) continue;
    hit_ = h;
    grounded_ = true;
    break;
  }

  const Quat steer = Quat::angle_axis(steer_angle, up);
  Vec3 forward = steer * (self.rotation() * Vec3::forward());

  if (!grounded_) {
    // A free wheel spins up under its motor and is held by its brake.
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    spin_ += motor_torque / inertia * dt;
    const float brake_step = std::max(brake_torque, 0.0f) / inertia * dt;
    spin_ = std::fabs(spin_) <= brake_step ? 0.0f : spin_ - sign(spin_) * brake_step;
    rpm_ = spin_ * kRadPerSecToRpm;
    return;
  }

  // The body's velocity where the wheel hangs.
  const Vec3 com = rb->world_center_of_mass();
  const Vec3 velocity = rb->velocity() + cross(rb->angular_velocity(), origin - com);

  // Suspension: a damped spring along the body's up, never pulling it down.
  const float compression = reach - hit_.distance;
  const float compression_speed = -dot(velocity, up);
  const float load = std::max(0.0f, spring * compression + damper * compression_speed);
  rb->add_force_at_position(up * load, origin);

  // Tyre: drive and brake along the wheel's rolling direction on the ground,
  // grip across it, both limited by what the load lets the tyre hold.
  forward = project_on_plane(forward, hit_.normal).normalized();
  const Vec3 side = cross(hit_.normal, forward);
  const float v_forward = dot(velocity, forward);
  const float v_side = dot(velocity, side);
  const float share = rb->mass / static_cast<float>(std::max(body_wheels, 1));
  const float grip = friction * load;

  float drive = motor_torque / radius;
  // A brake stops the wheel's share of the body at most, so it never drives it backwards.
  const float brake =
      std::min(std::max(brake_torque, 0.0f) / radius, share * std::fabs(v_forward) / dt);
  drive -= sign(v_forward) * brake;
  drive = mathf::clamp(drive, -grip, grip);
  // Half the sideways slip each step keeps the grip from ringing at 50 steps a second.
  const float across = mathf::clamp(-v_side * share / dt * 0.5f, -grip, grip);
  rb->add_force_at_position(forward * drive + side * across, origin);

  // On the ground the wheel rolls with the ground under it.
  spin_ = v_forward / radius;
  rpm_ = spin_ * kRadPerSecToRpm;
}

}  // namespace engine
