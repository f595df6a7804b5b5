/*
 * Routes a body's state and pushes either to the physics world or to values kept in the component.
 * The switch is entry_: while it is set, speeds are read from and written to the simulation, and
 * the kept velocities are left untouched. A custom centre of mass or inertia tensor is stored here
 * in both cases, and body_changed tells the simulation about it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// Speeds come through the getters, because a simulated source's own velocity_ may be stale.
// physics_ and entry_ are not copied and stay null, so the copy never shares the source's body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour<Rigidbody>(o),
      mass(o.mass),
      drag(o.drag),
      angular_drag(o.angular_drag),
      use_gravity(o.use_gravity),
      is_kinematic(o.is_kinematic),
      constraints(o.constraints),
      collision_detection(o.collision_detection),
      velocity_(o.velocity()),
      angular_velocity_(o.angular_velocity()),
      center_of_mass_(o.center_of_mass_),
      custom_center_of_mass_(o.custom_center_of_mass_),
      inertia_tensor_(o.inertia_tensor_),
      custom_inertia_tensor_(o.custom_inertia_tensor_) {}

Rigidbody::~Rigidbody() {
  if (physics_ && entry_) physics_->remove_body(*this);
}

void Rigidbody::on_enable() {
  world().service<PhysicsWorld>().add_body(*this);
}

void Rigidbody::on_disable() {
  if (physics_) physics_->remove_body(*this);
}

Vec3 Rigidbody::velocity() const {
  return entry_ ? physics_->body_velocity(*this, false) : velocity_;
}

void Rigidbody::set_velocity(Vec3 v) {
  if (entry_)
    physics_->set_body_velocity(*this, v, false);
  else
    velocity_ = v;
}

Vec3 Rigidbody::angular_velocity() const {
  return entry_ ? physics_->body_velocity(*this, true) : angular_velocity_;
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  if (entry_)
    physics_->set_body_velocity(*this, w, true);
  else
    angular_velocity_ = w;
}

// A custom value wins even while simulated. Otherwise the simulation's world-space centre is
// converted back to local space.
Vec3 Rigidbody::center_of_mass() const {
  if (custom_center_of_mass_ || !entry_) return center_of_mass_;
  return transform().inverse_transform_point(physics_->body_center_of_mass(*this));
}

void Rigidbody::set_center_of_mass(Vec3 local) {
  center_of_mass_ = local;
  custom_center_of_mass_ = true;
  if (entry_) physics_->body_changed(*this);
}

void Rigidbody::reset_center_of_mass() {
  center_of_mass_ = {};
  custom_center_of_mass_ = false;
  if (entry_) physics_->body_changed(*this);
}

Vec3 Rigidbody::inertia_tensor() const {
  if (custom_inertia_tensor_ || !entry_) return inertia_tensor_;
  return physics_->body_inertia_tensor(*this);
}

void Rigidbody::set_inertia_tensor(Vec3 diagonal) {
  inertia_tensor_ = diagonal;
  custom_inertia_tensor_ = true;
  if (entry_) physics_->body_changed(*this);
}

void Rigidbody::reset_inertia_tensor() {
  inertia_tensor_ = {};
  custom_inertia_tensor_ = false;
  if (entry_) physics_->body_changed(*this);
}

Vec3 Rigidbody::world_center_of_mass() const {
  return entry_ ? physics_->body_center_of_mass(*this)
                : transform().transform_point(center_of_mass_);
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  if (entry_) {
    physics_->push_body(*this, force, mode, false, nullptr);
    return;
  }
  // Without a simulated body only the instant modes have something to change.
  if (is_kinematic) return;
  // An impulse of 10 on mass 2 adds 5 to the velocity; the floor of 1e-4 avoids dividing by a zero
  // or negative mass.
  if (mode == ForceMode::Impulse) velocity_ += force / (mass > 0 ? mass : 1e-4f);
  if (mode == ForceMode::VelocityChange) velocity_ += force;
}

void Rigidbody::add_relative_force(Vec3 force, ForceMode mode) {
  add_force(transform().rotation() * force, mode);
}

// Unlike add_force, this has no fallback: without a simulated body the torque is dropped.
void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  if (entry_) physics_->push_body(*this, torque, mode, true, nullptr);
}

void Rigidbody::add_relative_torque(Vec3 torque, ForceMode mode) {
  add_torque(transform().rotation() * torque, mode);
}

// Without a simulated body the position is ignored, so the push adds no spin.
void Rigidbody::add_force_at_position(Vec3 force, Vec3 position, ForceMode mode) {
  if (entry_)
    physics_->push_body(*this, force, mode, false, &position);
  else
    add_force(force, mode);
}

void Rigidbody::add_explosion_force(float force, Vec3 position, float radius,
                                    float upwards_modifier, ForceMode mode) {
  Vec3 c = world_center_of_mass();
  float dist = distance(c, position);
  if (radius > 0 && dist > radius) return;
  // Linear fade: radius 10 and distance 4 leave 0.6 of the force. Distance is measured from the
  // true position, not the lowered one, so the modifier changes only the direction.
  float fade = radius > 0 ? 1.0f - dist / radius : 1.0f;
  // The push comes from a point lowered by the modifier, so it lifts.
  Vec3 from = position - Vec3(0, upwards_modifier, 0);
  Vec3 d = c - from;
  float len = d.length();
  // A centre on the push point gives no direction to normalize, so the push goes straight up.
  Vec3 dir = len > 1e-6f ? d / len : Vec3::up();
  add_force(dir * (force * fade), mode);
}

void Rigidbody::wake_up() {
  if (entry_) physics_->set_body_awake(*this, true);
}

void Rigidbody::sleep() {
  if (entry_) physics_->set_body_awake(*this, false);
}

bool Rigidbody::is_sleeping() const {
  return entry_ && physics_->body_sleeping(*this);
}

}  // namespace engine
