// A simulated body. Colliders on its object and on descendants without a
// body of their own move with it; after each physics step the body drives
// its object's transform. A kinematic body follows its transform instead.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetection { Discrete, Continuous };

// Constraint flags, combined as a bit mask.
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 2;
constexpr int FreezePositionY = 4;
constexpr int FreezePositionZ = 8;
constexpr int FreezeRotationX = 16;
constexpr int FreezeRotationY = 32;
constexpr int FreezeRotationZ = 64;
constexpr int FreezePosition = 14;
constexpr int FreezeRotation = 112;
constexpr int FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  // Read at every physics step, so plain assignment is enough.
  float mass = 1;
  float drag = 0;  // velocity lost per second, as a fraction
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool is_kinematic = false;
  int constraints = RigidbodyConstraints::None;
  // Continuous sweeps the body along its motion so a fast one cannot pass through a wall.
  CollisionDetection collision_detection = CollisionDetection::Discrete;

  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(Vec3 w);

  // Local to the object; by default the middle of the body's solid colliders.
  Vec3 center_of_mass() const;
  void set_center_of_mass(Vec3 local);
  void reset_center_of_mass();
  Vec3 world_center_of_mass() const;
  // Resistance to turning about each local axis (mass times area); by default
  // worked out from the body's solid colliders and mass.
  Vec3 inertia_tensor() const;
  void set_inertia_tensor(Vec3 diagonal);
  void reset_inertia_tensor();

  void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_relative_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void add_relative_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void add_force_at_position(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`, fading to nothing at `radius` (0: no fall-off).
  // `upwards_modifier` lifts the push as if the explosion were that far below.
  void add_explosion_force(float force, Vec3 position, float radius, float upwards_modifier = 0,
                           ForceMode mode = ForceMode::Force);

  void wake_up();
  void sleep();
  bool is_sleeping() const;

  void on_enable() final;
  void on_disable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  detail::BodyEntry* entry_ = nullptr;
  // Kept while there is no simulated body (not yet enabled).
  Vec3 velocity_, angular_velocity_;
  Vec3 center_of_mass_;
  bool custom_center_of_mass_ = false;
  Vec3 inertia_tensor_;
  bool custom_inertia_tensor_ = false;
};

}  // namespace engine
