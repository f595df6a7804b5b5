// The physics server of a world: it owns the simulation (Bullet, hidden
// here) and runs after the fixed updates of every fixed step:
//   1. the poses of enabled colliders whose transforms changed go into the simulation,
//   2. one step of the fixed time,
//   3. bodies write their poses back to their objects,
//   4. trigger and collision enter / stay / exit go to the components of each
//      collider's own object.
// Triggers live in a broadphase of their own, so rays and the solid contact
// pass never walk them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/service.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class CharacterController;
class HingeJoint;
class World;
enum class ForceMode;

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // After the services that move objects during the physics step (agents, root motion).
  int order() const override { return 100; }
  void physics_step(World& world, float dt) override;

  Vec3 gravity() const { return gravity_; }
  void set_gravity(Vec3 g);
  LayerTable& layers() { return layers_; }
  const LayerTable& layers() const { return layers_; }

  // Queries. They never meet a collider that contains the ray's origin (or
  // that the cast sphere overlaps at its start), nor triggers unless asked.
  bool raycast(Vec3 origin, Vec3 dir, float max_dist, RaycastHit& hit,
               std::uint32_t mask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  bool raycast(Vec3 origin, Vec3 dir, float max_dist = 1e6f,
               std::uint32_t mask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, std::uint32_t mask = kDefaultRaycastLayers,
                QueryTriggers triggers = QueryTriggers::Ignore);
  // Every hit, nearest first.
  // `caster`, when given, and everything below it are left out before any
  // shape test, so a body's own colliders cost nothing.
  std::vector<RaycastHit> raycast_all(Vec3 origin, Vec3 dir, float max_dist,
                                      std::uint32_t mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore,
                                      const GameObject* caster = nullptr);
  bool sphere_cast(Vec3 origin, float radius, Vec3 dir, float max_dist, RaycastHit& hit,
                   std::uint32_t mask = kDefaultRaycastLayers,
                   QueryTriggers triggers = QueryTriggers::Ignore,
                   const GameObject* caster = nullptr);
  // In registration order.
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, std::uint32_t mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Ignore);
  bool check_sphere(Vec3 center, float radius, std::uint32_t mask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Ignore);

  // While one is alive, the queries share the sync the first of them makes:
  // for a caller that asks several questions of a world it leaves unchanged
  // in between (a mover sweeping its path).
  class QueryScope {
   public:
    explicit QueryScope(PhysicsWorld& physics);
    ~QueryScope();
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

   private:
    PhysicsWorld& physics_;
  };

  void ignore_collision(Collider& a, Collider& b, bool ignore = true);
  bool is_ignoring(const Collider& a, const Collider& b) const;

  // Brings the simulation up to date with moved transforms now (queries and steps do it
  // themselves).
  void sync_transforms();
  // Internal: as sync_transforms, comparing every collider with its last
  // sync, as the sync does after a collider field is assigned; a check on
  // the ordinary sync, which visits only the colliders that may have moved.
  void sync_every_collider();

  std::size_t collider_count() const;

  struct Impl;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;
  friend class HingeJoint;
  void add_collider(Collider& c);
  // `keep_proxy`: the collider is only switched off, and may come back (see disable_collider).
  void remove_collider(Collider& c, bool keep_proxy = false);
  // As remove_collider, but the collider keeps its simulation objects, parked,
  // for a cheap return when it is switched on again.
  void disable_collider(Collider& c);
  // Frees what a switched-off collider kept.
  void drop_parked(Collider& c);
  void add_body(Rigidbody& rb);
  void remove_body(Rigidbody& rb);
  void forget_serial(std::uint64_t serial);
  Rigidbody* attached_body(const Collider& c) const;

  // Body state for Rigidbody, which keeps its own copy while it has no body.
  Vec3 body_velocity(const Rigidbody& rb, bool angular) const;
  void set_body_velocity(Rigidbody& rb, Vec3 v, bool angular);
  void push_body(Rigidbody& rb, Vec3 amount, ForceMode mode, bool torque, const Vec3* at);
  void set_body_awake(Rigidbody& rb, bool awake);
  bool body_sleeping(const Rigidbody& rb) const;
  Vec3 body_center_of_mass(const Rigidbody& rb) const;
  void body_changed(Rigidbody& rb);
  Vec3 body_inertia_tensor(const Rigidbody& rb) const;
  void add_hinge(HingeJoint& joint);
  void remove_hinge(HingeJoint& joint);
  float hinge_angle(const HingeJoint& joint) const;
  bool hinge_holding(const HingeJoint& joint) const;
  // Sweeps the controller's capsule (its middle at `from`) along `motion`.
  bool controller_sweep(const CharacterController& cc, Vec3 from, Vec3 motion, RaycastHit& hit);

  World& world_;
  Vec3 gravity_{0, -9.81f, 0};
  LayerTable layers_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
