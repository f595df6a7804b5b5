#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/prefetch.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/general_overlap.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_geometry.h"
#include "engine/physics/trigger_broadphase.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// What a Bullet object stands for (its user index).
enum Role : int { kRoleStatic = 1, kRoleBody = 2, kRoleTrigger = 3, kRoleShadow = 4 };

// Contact points farther apart than this are the manifold's memory, not a touch.
constexpr float kTouchDistance = 0.01f;
constexpr float kFarAway = 1e6f;
// Trigger-world leaves are widened by this much on every side, so the sway
// of a walking character stays inside its leaf: each leaving moves the leaf
// and tests it again. The trigger pass settles pairs on exact boxes and
// shapes, so wider leaves only change how many pairs are kept.
constexpr float kTriggerBoxMargin = 0.2f;
// A leaf a box leaves is stretched ahead of the motion by the box's own
// size, so a walking guard's colliders leave it once in many steps.
constexpr float kTriggerBoxPrediction = 1.0f;

btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
btQuaternion bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
Vec3 vec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
Quat quat(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

std::pair<std::uint64_t, std::uint64_t> ordered(std::uint64_t a, std::uint64_t b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

std::uint64_t pair_key(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (std::uint64_t(a) << 32) | b;
}

}  // namespace

namespace detail {

struct BodyEntry;

// What the trigger pass and the sync read of every entry they meet shares
// the first cache line; the shape follows, its own fields first and its
// world pose in the next line; what only a rebuild reads follows, and a
// body's solid keeps its place on the body in a line of its own at the end.
struct alignas(64) ColliderEntry {
  Collider* collider = nullptr;
  std::uint32_t id = 0;  // registration number; pairs name entries by it
  int layer = 0;
  BodyEntry* body = nullptr;  // the body it moves with
  std::unique_ptr<btCollisionObject>
      proxy;  // the trigger, or a solid's shadow, in the trigger world
  std::unique_ptr<btCollisionObject> solid;  // a static solid, in the solid world
  std::uint64_t version = 0;                 // transform version at the last sync
  int child = -1;                            // its index in the body's compound (solids only)
  bool trigger = false;
  bool parked = false;       // switched off, its proxy kept out of the world (see Impl::parked)
  std::uint32_t record = 0;  // its slot in Impl::records, or past it by the removals since
  ShapeDesc desc;            // the shape as last synced
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
  // The contact reports some component of its object takes, as of the
  // world's structure version `heard_at` (see Impl::takes).
  std::uint64_t heard_at = 0;
  std::uint16_t heard = 0;
  // A solid's place in its body's compound, as Bullet holds it (valid while
  // `child` is set): what a move compares against, kept here so that the
  // compound is read only when the solid moved against its body.
  btTransform child_pose = btTransform::getIdentity();

  GameObject& object() const { return collider->game_object(); }
};
static_assert(offsetof(ColliderEntry, desc) <= 64, "the fields read of every entry fill one line");
static_assert(offsetof(ColliderEntry, desc) % 64 == 0 && offsetof(ShapeDesc, position) == 64,
              "a moved entry's world pose starts a line of its own");

// What the per-step passes over every body read (the sync, the step's
// set-up and write-back, the solid world's box pass) fills the first cache
// line; what a moving or rebuilt body needs follows.
struct alignas(64) BodyEntry {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::uint64_t written = 0;  // transform version the body last wrote or read
  // The solid world's box pass (SolidWorld::passes) and the body's update
  // revision when the sync last set its box: see SolidWorld.
  std::uint64_t aabb_pass = 0;
  int aabb_revision = -1;
  // The plain fields the body was built from, to notice assignments.
  float mass = 0;
  Vec3 pre_step_velocity;  // the velocity going into the step: the speed of an impact
  int constraints = 0;
  CollisionDetection detection = CollisionDetection::Discrete;
  bool in_world = false;
  bool kinematic = false, gravity = true;
  bool single = false;  // one solid in the body's own frame: simulated without the compound

  // What Bullet last worked out for this kinematic body standing still: the
  // pose, the step (0 for nothing kept) and the velocities it gave.
  btScalar still_dt = 0;
  btTransform still_pose;
  btVector3 still_linear, still_angular;
  Vec3 com;                   // centre of mass, local to the object
  Vec3 angular_acceleration;  // torque given as acceleration, applied at the next step
  float drag = -1, angular_drag = -1, damping_dt = 0;
  bool leaving = false;                  // lost a solid as it goes out: taken out unrebuilt
  const Transform* transform = nullptr;  // its object's, where its frame is read
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // a body without solids still needs a shape
  std::vector<ColliderEntry*> solids;          // compound children, in order
  std::vector<ColliderEntry*> attached;        // solids and triggers moving with it
  Vec3 gravity_vec;

  bool dynamic() const { return !kinematic && !solids.empty(); }
};
static_assert(offsetof(BodyEntry, still_dt) <= 64, "the fields read of every body fill one line");

// Asks for the lines of a Bullet object that a move reads and writes: its
// pose, its broadphase handle and shape, and the update revision a new pose
// raises; a trigger-world proxy's move also reads its owner, and a body's
// box its flags and type. The fields are named, so the lines follow
// Bullet's layout and the rest is not fetched.
struct PlacedLines : btCollisionObject {
  static void moved(const btCollisionObject& o) {
    engine::prefetch(&o.getWorldTransform(), sizeof(btTransform));
    engine::prefetch(&(o.*(&PlacedLines::m_broadphaseHandle)),
                     sizeof(btBroadphaseProxy*) + sizeof(btCollisionShape*));
    engine::prefetch(&(o.*(&PlacedLines::m_updateRevision)));
  }
  static void proxy_moved(const btCollisionObject& o) {
    moved(o);
    engine::prefetch(&(o.*(&PlacedLines::m_userObjectPointer)));
  }
  static void boxed(const btCollisionObject& o) {
    moved(o);
    engine::prefetch(&(o.*(&PlacedLines::m_collisionFlags)));
    engine::prefetch(&(o.*(&PlacedLines::m_internalType)));
  }
};

// The solid world. Bullet's step recomputes the box of every active object,
// kinematic bodies included (they never sleep), though the sync has just set
// the box of each one that moved. A kinematic body is never moved by the step
// itself, so while its pose is the one the sync boxed (no setter has raised
// its update revision since) and no step has run the broadphase since, the
// step's box would be the same one, and Bullet's setting it again changes no
// tree and no pair: it is passed over. Every other object is boxed as Bullet
// boxes it, in the same order.
class SolidWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  std::uint64_t passes = 1;  // box passes run, so 0 names none

  // Sets a body's box now, and notes that the pass need not set it again.
  void box_body(BodyEntry& b) {
    updateSingleAabb(b.body.get());
    b.aabb_pass = passes;
    b.aabb_revision = b.body->getUpdateRevisionInternal();
  }

  // Bullet works out a kinematic body's velocity from its pose at the last
  // step and its pose now. A body that stands where it stood at the last of
  // these it ran, with the same step and the velocities that run gave it,
  // would get the same velocities again: it is passed over. Each body's run
  // reads and writes that body only, so the walk need not follow Bullet's
  // list of every object.
  const std::vector<std::unique_ptr<BodyEntry>>* bodies = nullptr;

  void saveKinematicState(btScalar dt) override {
    // Each body costs its entry and a part of Bullet's body, far apart in
    // memory: the bodies a few on are asked for first. Of Bullet's body the
    // check reads the poses, flags and activation at its front and the
    // velocities further on; the save reads the motion state a little after.
    constexpr std::size_t kAhead = 4;
    constexpr std::size_t kFront = 4 * 64;       // to the flags and activation state
    constexpr std::size_t kVelocities = 3 * 64;  // from the velocity to the motion state
    const std::size_t n = bodies->size();
    const std::size_t ahead = prefetch_bound(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (i + 2 * kAhead < ahead) prefetch((*bodies)[i + 2 * kAhead].get(), 192);
      if (i + kAhead < ahead) {
        const btRigidBody* next = (*bodies)[i + kAhead]->body.get();
        prefetch(next, kFront);
        prefetch(&next->getLinearVelocity(), kVelocities);
      }
      BodyEntry* b = (*bodies)[i].get();
      if (!b->in_world) continue;
      btRigidBody& body = *b->body;
      if (!body.isKinematicObject() || body.getActivationState() == ISLAND_SLEEPING) continue;
      const btTransform& pose = body.getWorldTransform();
      const bool still = same(pose, body.getInterpolationWorldTransform());
      if (still && b->still_dt == dt && same(pose, b->still_pose) &&
          same(body.getLinearVelocity(), b->still_linear) &&
          same(body.getAngularVelocity(), b->still_angular) &&
          same(body.getInterpolationLinearVelocity(), b->still_linear) &&
          same(body.getInterpolationAngularVelocity(), b->still_angular))
        continue;
      body.saveKinematicState(dt);
      b->still_dt = still ? dt : 0;
      b->still_pose = pose;
      b->still_linear = body.getLinearVelocity();
      b->still_angular = body.getAngularVelocity();
    }
  }

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
      if (boxed(*o)) continue;
      updateSingleAabb(o);
    }
    ++passes;
  }

 private:
  bool boxed(const btCollisionObject& o) const;
  // Bit for bit: the same inputs give Bullet's arithmetic the same results.
  template <class T>
  static bool same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
};

}  // namespace detail

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ShapeDesc;
using detail::ShapeKind;
using detail::SolidWorld;

bool SolidWorld::boxed(const btCollisionObject& o) const {
  if (o.getUserIndex() != kRoleBody || !o.isKinematicObject()) return false;
  const auto& b = *static_cast<const BodyEntry*>(o.getUserPointer());
  return b.aabb_pass == passes && b.aabb_revision == o.getUpdateRevisionInternal();
}

struct PhysicsWorld::Impl {
  struct Pair {
    std::uint64_t key;
    ColliderEntry* a;  // the lower id
    ColliderEntry* b;
    std::vector<ContactPoint> contacts;  // as side a sees them
    Vec3 relative_velocity;              // b minus a
  };
  // Trigger pairs carry no contacts; kept small, since thousands are sorted each step.
  struct TriggerPair {
    std::uint64_t key;
    ColliderEntry* a;  // the lower id
    ColliderEntry* b;
    std::uint16_t heard;  // the trigger reports either side's object takes (see trigger_heard)
  };
  using TriggerProxy = detail::TriggerBroadphase::Proxy;
  using Kin = detail::TriggerBroadphase::Kin;
  enum class Phase { Enter, Stay, Exit };
  // A report names its two sides by id; one of this step's pairs also keeps
  // their entries, good while no collider has been taken out since (see
  // `removals`), and a solid pair its contacts, in contact_pairs until the
  // next step.
  struct Report {
    Phase phase;
    bool trigger;
    // The reports either side's object takes as of the trigger pass; all
    // bits (kMayHearAll) when not known.
    std::uint16_t heard;
    std::uint32_t a, b;
    ColliderEntry* ea = nullptr;
    ColliderEntry* eb = nullptr;
    const Pair* pair = nullptr;
  };

  // Solid pairs: at least one side a simulated (not kinematic) body, layers that
  // collide, not told to ignore each other. Kinematic and static colliders never
  // meet each other here, so characters cost no contact generation.
  struct SolidFilter : btOverlapFilterCallback {
    Impl* im = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return im->solid_pair_allowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                                    static_cast<btCollisionObject*>(p1->m_clientObject));
    }
  };
  // Trigger pairs: a trigger with anything on a layer it meets (the
  // broadphase never pairs two shadows), never two colliders of one object
  // or one body (a guard's sight volume always holds his own capsule). A
  // collider whose layer or body changes is put back, so this is asked
  // afresh; the rest of the rules are checked in the pass.
  struct TriggerFilter : btOverlapFilterCallback {
    Impl* im = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
      auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
      const auto* ea = static_cast<const ColliderEntry*>(a->getUserPointer());
      const auto* eb = static_cast<const ColliderEntry*>(b->getUserPointer());
      if (ea->body && ea->body == eb->body) return false;
      if (&ea->object() == &eb->object()) return false;
      return im->layers_collide(ea->layer, eb->layer);
    }
  };

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SolidWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btCollisionDispatcher trigger_dispatcher{&config};
  detail::TriggerBroadphase trigger_broadphase{kTriggerBoxMargin, kTriggerBoxPrediction};
  btCollisionWorld triggers{&trigger_dispatcher, &trigger_broadphase, &config};
  SolidFilter solid_filter;
  TriggerFilter trigger_filter;

  // One record per collider, in registration order, owning its entry.
  // What the sync compares of each collider every step sits in the record's
  // one cache line, read front to back: a collider that did not change costs
  // its record, its transform and a look at its own fields (read in place for
  // the engine's own shapes, no virtual call), never its entry or Bullet
  // objects. A record mirrors its entry as last synced; whatever brings an
  // entry up to date outside the walk (a body writing its pose back, a body
  // switched on) refreshes the record too.
  enum class Reader : std::uint8_t { Box, Sphere, Capsule, Described };
  struct alignas(64) Record {
    const Collider* collider = nullptr;  // null: a slot left by a collider taken out
    Transform* transform = nullptr;
    std::uint64_t version = 0;  // the transform's, as the entry was last placed
    Vec3 center;
    Vec3 dims;  // box: size; sphere: radius; capsule: radius, height, axis
    std::int8_t layer = 0;
    bool trigger = false;
    Reader reader = Reader::Described;
    bool exact = false;  // see fields_exact
    std::unique_ptr<ColliderEntry> entry;
  };
  static_assert(sizeof(Record) <= 64, "a record fills one cache line at most");
  std::vector<Record> records;
  // Which records a sync visits. A collider's record can only differ from its
  // collider after its transform (or an ancestor's) changed, its object took
  // another layer, or a collider field was assigned. The first two list the
  // transform's watch number in the world (World::moved_watches), which names
  // the colliders kept on that transform; the last moves detail::shape_edits,
  // and then the sync visits every record. Colliders read through describe()
  // (a character controller, a mesh) are visited at every sync.
  struct Watch {
    Transform* transform = nullptr;  // null: a free number
    std::vector<ColliderEntry*> entries;
  };
  std::vector<Watch> watches{1};  // number 0 names no transform
  std::vector<std::uint32_t> free_watches;
  std::vector<ColliderEntry*> described;
  std::vector<std::uint64_t> due_bits;           // a bit per record listed for this sync's visit
  std::vector<std::uint32_t> due;                // this sync's visits: records, in order
  std::vector<std::uint32_t> moved;              // the world's list, taken
  std::uint64_t seen_edits = ~std::uint64_t{0};  // none seen: the first sync visits all
  std::size_t empty_slots = 0;  // colliders taken out since the last sync, their slots empty
  std::unordered_map<std::uint32_t, ColliderEntry*> by_id;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::uint32_t next_id = 1;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;
  std::unordered_map<std::uint64_t, int> ignore_count;     // serial -> pairs naming it
  std::vector<TriggerPair> trigger_pairs, spare_triggers;  // sorted by key
  std::vector<Pair> contact_pairs, spare_contacts;         // sorted by key
  std::vector<Report> reports;                             // this step's, kept for its storage
  std::uint64_t heard_at_pass = 0;  // the structure version at the last trigger pass
  std::vector<Collider*> flipped;   // triggers switched since the last sync
  // A collider switched off keeps its trigger-world proxy and shape, parked
  // out of the world, and takes them back when switched on again with the
  // same size: pooled rounds and hit boxes go off and on many times a second.
  std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> parked;
  // Colliders taken out so far: while it stands still, entries found for a
  // report stay valid through its delivery.
  std::uint64_t removals = 0;
  std::uint64_t layer_version = 0;
  float last_dt = 0.02f;

  // A joint takes hold of its object's body at the first sync that finds it
  // simulated, and again whenever the body's frame (its centre of mass) moves.
  struct Hinge {
    HingeJoint* joint = nullptr;
    BodyEntry* body = nullptr;
    Vec3 com;
    std::unique_ptr<btHingeConstraint> constraint;
  };
  std::vector<Hinge> hinges;

  explicit Impl(PhysicsWorld& o) : owner(o) {
    solid_filter.im = this;
    dynamics.bodies = &bodies;
    trigger_filter.im = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&solid_filter);
    trigger_broadphase.set_filter(&trigger_filter);
    // Static colliders are moved by hand (and their boxes updated then), so the
    // step need not recompute every box.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(bt(o.gravity_));
    layer_version = o.layers_.version();
  }

  ~Impl() {
    for (Watch& w : watches)
      if (w.transform) w.transform->set_watch(0);
    for (Record& r : records) {
      ColliderEntry* e = r.entry.get();
      if (!e) continue;
      if (e->solid) dynamics.removeCollisionObject(e->solid.get());
      if (e->proxy) leave_triggers(*e->proxy);
    }
    for (Hinge& h : hinges) release(h);
    for (auto& b : bodies)
      if (b->in_world) dynamics.removeRigidBody(b->body.get());
  }

  void release(Hinge& h) {
    if (h.constraint) dynamics.removeConstraint(h.constraint.get());
    h.constraint.reset();
    h.body = nullptr;
  }

  void release_hinges_of(const BodyEntry& b) {
    for (Hinge& h : hinges)
      if (h.body == &b) release(h);
  }

  void hold_hinges() {
    for (Hinge& h : hinges) {
      Rigidbody* rb = h.joint->game_object().get<Rigidbody>();
      BodyEntry* b = rb && rb->is_active_and_enabled() ? rb->entry_ : nullptr;
      if (!b || !b->in_world || b->kinematic) {
        release(h);
        continue;
      }
      if (h.constraint && h.body == b && h.com == b->com) continue;
      release(h);
      // Bullet wants the pivot in the body's frame, which sits at its centre of mass.
      const btVector3 pivot = bt(h.joint->anchor - b->com);
      btVector3 axis = bt(h.joint->axis);
      if (axis.length2() < 1e-12f) axis = btVector3(0, 1, 0);
      h.constraint = std::make_unique<btHingeConstraint>(*b->body, pivot, axis.normalized());
      dynamics.addConstraint(h.constraint.get(), true);
      h.body = b;
      h.com = b->com;
      b->body->activate(true);
    }
  }

  // --- lookups ------------------------------------------------------------------

  ColliderEntry* lookup(std::uint32_t id) const {
    auto it = by_id.find(id);
    return it == by_id.end() ? nullptr : it->second;
  }

  static ColliderEntry* entry_of(const btCollisionObject* o, int child) {
    int role = o->getUserIndex();
    if (role == kRoleBody) {
      auto* b = static_cast<BodyEntry*>(o->getUserPointer());
      if (b->solids.empty()) return nullptr;
      if (b->single) return b->solids[0];
      if (child < 0 || child >= static_cast<int>(b->solids.size())) child = 0;
      return b->solids[child];
    }
    if (role == kRoleStatic || role == kRoleTrigger || role == kRoleShadow)
      return static_cast<ColliderEntry*>(o->getUserPointer());
    return nullptr;
  }

  bool is_ignored(const Collider& a, const Collider& b) const {
    if (ignore_count.empty() || !ignore_count.count(a.serial()) || !ignore_count.count(b.serial()))
      return false;
    return ignored.count(ordered(a.serial(), b.serial())) != 0;
  }

  bool layers_collide(int a, int b) const { return owner.layers_.collides(a, b); }

  int object_layer(const btCollisionObject* o) const {
    if (o->getUserIndex() == kRoleBody)
      return static_cast<BodyEntry*>(o->getUserPointer())->rb->game_object().layer() & 31;
    return static_cast<ColliderEntry*>(o->getUserPointer())->layer;
  }

  bool solid_pair_allowed(const btCollisionObject* a, const btCollisionObject* b) const {
    auto dyn = [](const btCollisionObject* o) {
      return o->getUserIndex() == kRoleBody &&
             static_cast<BodyEntry*>(o->getUserPointer())->dynamic();
    };
    auto empty_body = [](const btCollisionObject* o) {
      return o->getUserIndex() == kRoleBody &&
             static_cast<BodyEntry*>(o->getUserPointer())->solids.empty();
    };
    if (!dyn(a) && !dyn(b)) return false;
    if (empty_body(a) || empty_body(b)) return false;
    if (!layers_collide(object_layer(a), object_layer(b))) return false;
    if (ignore_count.empty()) return true;
    auto solids = [](const btCollisionObject* o, std::vector<ColliderEntry*>& out) {
      if (o->getUserIndex() == kRoleBody)
        out = static_cast<BodyEntry*>(o->getUserPointer())->solids;
      else
        out = {static_cast<ColliderEntry*>(o->getUserPointer())};
    };
    std::vector<ColliderEntry*> sa, sb;
    solids(a, sa);
    solids(b, sb);
    for (auto* x : sa)
      for (auto* y : sb)
        if (is_ignored(*x->collider, *y->collider)) return false;
    return true;
  }

  static bool lineage(const Transform& a, const Transform& b) {
    for (const Transform* t = a.parent(); t; t = t->parent())
      if (t == &b) return true;
    for (const Transform* t = b.parent(); t; t = t->parent())
      if (t == &a) return true;
    return false;
  }

  // The rules for reporting a pair found by either pass. Colliders of one
  // character (its capsule, the sphere on its child) never meet each other,
  // as they would not on one body.
  bool pair_reportable(const ColliderEntry& a, const ColliderEntry& b) const {
    if (&a == &b) return false;
    if (&a.object() == &b.object()) return false;
    if (a.body && a.body == b.body) return false;
    if (lineage(a.object().transform(), b.object().transform())) return false;
    if (!layers_collide(a.layer, b.layer)) return false;
    return !is_ignored(*a.collider, *b.collider);
  }

  // pair_reportable as the trigger pass asks it, on the two proxies' kin:
  // the entries are not read unless some pair is told to ignore another.
  bool kin_reportable(const Kin& a, const Kin& b, const ColliderEntry& ea,
                      const ColliderEntry& eb) const {
    if (&ea == &eb || a.transform == b.transform) return false;
    if (a.body && a.body == b.body) return false;
    if (related(a, b)) return false;
    if (!layers_collide(a.layer, b.layer)) return false;
    return ignore_count.empty() || !is_ignored(*ea.collider, *eb.collider);
  }

  // lineage() of two transforms: one stands above the other only from a
  // lesser depth, and one level up only as the other's parent.
  static bool related(const Kin& a, const Kin& b) {
    if (a.depth == b.depth) return false;
    if (a.depth == b.depth + 1) return a.parent == b.transform;
    if (b.depth == a.depth + 1) return b.parent == a.transform;
    return lineage(*a.transform, *b.transform);
  }

  // --- poses --------------------------------------------------------------------

  static btTransform pose(const ShapeDesc& d) {
    return btTransform(bt(d.rotation), bt(d.position));
  }

  static bool is_identity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f &&
           t.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f;
  }

  static btTransform frame_of(const BodyEntry& b) {
    const Transform& t = *b.transform;
    return btTransform(bt(t.rotation()), bt(t.transform_point(b.com)));
  }

  // --- shapes and Bullet objects ------------------------------------------------

  void build_shape(ColliderEntry& e) {
    const ShapeDesc& d = e.desc;
    e.mesh.reset();
    switch (d.kind) {
      case ShapeKind::Box:
      case ShapeKind::Sphere:
      case ShapeKind::Capsule:
        e.shape = detail::convex_shape(d);
        break;
      case ShapeKind::Mesh: {
        auto mesh = std::make_unique<btTriangleMesh>();
        if (d.vertices && d.triangles) {
          const auto& v = *d.vertices;
          const auto& t = *d.triangles;
          int n = static_cast<int>(v.size());
          for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= n || t[i + 1] >= n ||
                t[i + 2] >= n)
              continue;
            mesh->addTriangle(bt(scale(v[t[i]], d.scale)), bt(scale(v[t[i + 1]], d.scale)),
                              bt(scale(v[t[i + 2]], d.scale)), true);
          }
        }
        if (mesh->getNumTriangles() == 0) {
          e.shape = std::make_unique<btEmptyShape>();
        } else {
          e.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
          e.mesh = std::move(mesh);
        }
        break;
      }
    }
  }

  // A collider switched on against a resting body: Bullet skips pairs of two
  // sleeping objects, so the body is woken and the contact is reported next step.
  void wake_bodies_touching(btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    wake_bodies_in(lo, hi, &o);
  }

  void wake_bodies_in(const btVector3& lo, const btVector3& hi, const btCollisionObject* self) {
    struct Waker : btBroadphaseAabbCallback {
      const btCollisionObject* self;
      bool process(const btBroadphaseProxy* p) override {
        auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
        if (other != self && !other->isStaticOrKinematicObject()) other->activate(true);
        return true;
      }
    } waker;
    waker.self = self;
    dynamics.getBroadphase()->aabbTest(lo, hi, waker);
  }

  // Every move of a proxy comes here: a new pose or parent, a body taking
  // over a static collider. So its kin is brought up to date here too.
  void box_proxy(btCollisionObject* o) {
    trigger_broadphase.place(*o);
    auto& p = *static_cast<TriggerProxy*>(o->getBroadphaseHandle());
    note_kin(*static_cast<const ColliderEntry*>(o->getUserPointer()), p.kin);
  }

  static void note_kin(const ColliderEntry& e, Kin& kin) {
    kin.parent = kin.transform->parent();
    int depth = 0;
    for (const Transform* t = kin.parent; t; t = t->parent()) ++depth;
    kin.depth = depth;
    kin.body = e.body;
    kin.layer = e.layer;
  }

  // A proxy joins the trigger world under its entry's id, in the triggers'
  // tree or the shadows'.
  void join_triggers(ColliderEntry& e) {
    e.proxy->setUserIndex2(static_cast<int>(e.id));
    triggers.addCollisionObject(e.proxy.get(),
                                e.trigger ? detail::TriggerBroadphase::kTriggerGroup
                                          : int(btBroadphaseProxy::DefaultFilter),
                                btBroadphaseProxy::AllFilter);
    auto& p = *static_cast<TriggerProxy*>(e.proxy->getBroadphaseHandle());
    p.kin.transform = &e.object().transform();
    note_kin(e, p.kin);
  }

  // Only a proxy in the world: Bullet looks for any other through its whole list.
  void leave_triggers(btCollisionObject& o) {
    if (o.getBroadphaseHandle()) triggers.removeCollisionObject(&o);
  }

  // A collider switched on just before a body on its own object (a pooled
  // copy's collider comes before its body) joins that body within the same
  // pass. Until then it is left out of the solid world instead of going in
  // as a static solid and straight out again: each way costs the broadphase
  // a tree update and a walk of its pairs, twice per round fired. Meshes
  // never join a body, so they go in at once.
  static bool body_follows(const Collider& c, const ShapeDesc& d) {
    if (d.kind == ShapeKind::Mesh) return false;
    for (const Rigidbody* rb : c.game_object().get_all<Rigidbody>())
      if (!rb->entry_ && rb->enabled() && rb->game_object().active_in_hierarchy()) return true;
    return false;
  }

  void add_objects(ColliderEntry& e, bool joining_body = false) {
    // Solid level meshes stay out of the trigger world: a trigger sphere
    // brushing the floor mesh every step would cost a concave test per step.
    bool shadow = !e.trigger && e.desc.kind != ShapeKind::Mesh;
    if ((e.trigger || shadow) && e.proxy) {
      // Back from its bay, or kept in the world by a body going out: either
      // way it joins afresh, so pairs its old body kept out are asked for.
      e.proxy->setWorldTransform(pose(e.desc));
      leave_triggers(*e.proxy);
      join_triggers(e);
    } else if (e.trigger || shadow) {
      e.proxy = std::make_unique<btCollisionObject>();
      e.proxy->setCollisionShape(e.shape.get());
      e.proxy->setWorldTransform(pose(e.desc));
      e.proxy->setUserPointer(&e);
      e.proxy->setUserIndex(e.trigger ? kRoleTrigger : kRoleShadow);
      e.proxy->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      join_triggers(e);
    }
    if (!e.trigger && !e.body && joining_body) {
      // It still wakes what it touches, as the solid would have.
      btVector3 lo, hi;
      e.shape->getAabb(pose(e.desc), lo, hi);
      wake_bodies_in(lo, hi, nullptr);
      awaiting.push_back(e.collider);
    } else if (!e.trigger && !e.body) {
      add_static(e);
    }
  }

  void add_static(ColliderEntry& e) {
    e.solid = std::make_unique<btCollisionObject>();
    e.solid->setCollisionShape(e.shape.get());
    e.solid->setWorldTransform(pose(e.desc));
    e.solid->setUserPointer(&e);
    e.solid->setUserIndex(kRoleStatic);
    e.solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    e.solid->setActivationState(ISLAND_SLEEPING);
    dynamics.addCollisionObject(e.solid.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    wake_bodies_touching(*e.solid);
  }

  void remove_objects(ColliderEntry& e) {
    if (e.proxy) leave_triggers(*e.proxy);
    remove_solid(e);
    e.proxy.reset();
  }

  void remove_solid(ColliderEntry& e) {
    if (e.solid) dynamics.removeCollisionObject(e.solid.get());
    e.solid.reset();
  }

  // A parked proxy is out of the trigger world: the broadphase drops its
  // pairs at its next pass, without a walk of its own.
  void park(ColliderEntry& e) {
    remove_solid(e);
    leave_triggers(*e.proxy);
    e.parked = true;
  }

  // Takes the shape out of Bullet and puts it back, so every filter is asked afresh.
  void readd(ColliderEntry& e) {
    if (e.body && !e.trigger) {
      rebuild_body(*e.body);
      if (e.proxy) {
        leave_triggers(*e.proxy);
        join_triggers(e);
      }
      return;
    }
    remove_objects(e);
    add_objects(e);
  }

  void rebuild_shape(ColliderEntry& e) {
    remove_objects(e);
    build_shape(e);
    add_objects(e);
    if (e.body && !e.trigger) rebuild_body(*e.body);
  }

  void move_entry(ColliderEntry& e) {
    btTransform p = pose(e.desc);
    if (e.proxy) {
      e.proxy->setWorldTransform(p);
      box_proxy(e.proxy.get());
    }
    if (e.solid) {
      e.solid->setWorldTransform(p);
      dynamics.updateSingleAabb(e.solid.get());
    }
    if (e.body && !e.trigger && e.child >= 0 && e.body->compound) {
      // A solid that moved against its body (a hand's hit box): move the child.
      btTransform rel = frame_of(*e.body).inverse() * p;
      if (!is_identity(e.child_pose.inverse() * rel)) {
        if (e.body->single) {
          rebuild_body(*e.body);
        } else {
          e.body->compound->updateChildTransform(e.child, rel, true);
          e.child_pose = e.body->compound->getChildTransform(e.child);
          if (e.body->in_world) dynamics.box_body(*e.body);
        }
      }
    }
  }

  // --- bodies ---------------------------------------------------------------------

  BodyEntry* find_body(const Collider& c) const {
    ShapeDesc d;
    c.describe(d);
    if (d.kind == ShapeKind::Mesh) return nullptr;  // level geometry never moves with a body
    for (const Transform* t = &c.game_object().transform(); t; t = t->parent())
      for (Rigidbody* rb : t->game_object().get_all<Rigidbody>())
        if (rb->entry_) return rb->entry_;
    return nullptr;
  }

  void attach(ColliderEntry& e, BodyEntry* b) {
    e.body = b;
    e.child = -1;
    if (!b) return;
    b->attached.push_back(&e);
    if (!e.trigger) b->solids.push_back(&e);
  }

  void detach(ColliderEntry& e) {
    BodyEntry* b = e.body;
    if (!b) return;
    b->attached.erase(std::remove(b->attached.begin(), b->attached.end(), &e), b->attached.end());
    b->solids.erase(std::remove(b->solids.begin(), b->solids.end(), &e), b->solids.end());
    e.body = nullptr;
    e.child = -1;
  }

  void apply_damping(BodyEntry& b, float dt) {
    const Rigidbody& rb = *b.rb;
    if (b.drag == rb.drag && b.angular_drag == rb.angular_drag && b.damping_dt == dt) return;
    b.drag = rb.drag;
    b.angular_drag = rb.angular_drag;
    b.damping_dt = dt;
    // Drag takes a fraction drag * dt of the velocity per step; Bullet damps
    // by (1 - d)^dt, so pick the d that matches at our fixed step.
    auto to_bullet = [dt](float drag) {
      float keep = 1.0f - std::max(0.0f, drag) * dt;
      if (keep <= 0) return 1.0f;
      return 1.0f - std::pow(keep, 1.0f / dt);
    };
    b.body->setDamping(to_bullet(rb.drag), to_bullet(rb.angular_drag));
  }

  void rebuild_body(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    const Transform& t = rb.game_object().transform();
    btVector3 lin = bt(rb.velocity_), ang = bt(rb.angular_velocity_);
    if (b.body) {
      lin = b.body->getLinearVelocity();
      ang = b.body->getAngularVelocity();
    }
    if (b.in_world) dynamics.removeRigidBody(b.body.get());
    b.in_world = false;

    if (rb.custom_center_of_mass_) {
      b.com = rb.center_of_mass_;
    } else {
      Vec3 sum;
      for (auto* e : b.solids) sum += t.inverse_transform_point(e->desc.position);
      b.com = b.solids.empty() ? Vec3() : sum / static_cast<float>(b.solids.size());
    }
    btTransform frame = frame_of(b);
    btTransform inv = frame.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()) + 1);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      b.solids[i]->child = static_cast<int>(i);
      compound->addChildShape(inv * pose(b.solids[i]->desc), b.solids[i]->shape.get());
      b.solids[i]->child_pose = compound->getChildTransform(static_cast<int>(i));
    }
    if (b.solids.empty()) {
      if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
      compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    }
    // Bullet sweeps only convex bodies for continuous detection, so the usual
    // body (one collider on its own object) goes in without the compound.
    b.single = b.solids.size() == 1 && is_identity(compound->getChildTransform(0));
    btCollisionShape* shape = b.single ? b.solids[0]->shape.get() : compound.get();

    b.kinematic = rb.is_kinematic;
    b.mass = rb.mass;
    b.gravity = rb.use_gravity;
    b.constraints = rb.constraints;
    b.detection = rb.collision_detection;
    float mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
      if (rb.custom_inertia_tensor_)
        inertia = bt(rb.inertia_tensor_);
      else
        shape->calculateLocalInertia(mass, inertia);
    }
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserPointer(&b);
      b.body->setUserIndex(kRoleBody);
    } else {
      b.body->setCollisionShape(shape);
      b.body->setMassProps(mass, inertia);
    }
    b.compound = std::move(compound);
    b.body->updateInertiaTensor();
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) {
      b.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      b.body->setCollisionFlags(flags);
      b.body->forceActivationState(ACTIVE_TAG);
      b.body->setDeactivationTime(0);
    }
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->setLinearFactor(linear_factor(b.constraints));
    b.body->setAngularFactor(angular_factor(b.constraints));
    b.body->setFlags(b.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    b.drag = b.angular_drag = -1;
    apply_damping(b, last_dt);
    if (b.detection == CollisionDetection::Continuous && !b.solids.empty()) {
      btVector3 lo, hi;
      shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 ext = (hi - lo) * 0.5f;
      float r = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
      b.body->setCcdMotionThreshold(r * 0.5f);
      b.body->setCcdSweptSphereRadius(r * 0.9f);
    } else {
      b.body->setCcdMotionThreshold(0);
    }
    carried_velocity(b.kinematic, b.constraints, lin, ang);
    b.body->setLinearVelocity(lin);
    b.body->setAngularVelocity(ang);
    int group = b.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    dynamics.addRigidBody(b.body.get(), group, btBroadphaseProxy::AllFilter);
    b.body->setGravity(b.gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
    b.in_world = true;
    b.leaving = false;
    b.written = t.version();
  }

  // The velocities a rebuild carries over: none for a kinematic body, else
  // the old ones less what the constraints freeze.
  static void carried_velocity(bool kinematic, int constraints, btVector3& lin, btVector3& ang) {
    if (kinematic) lin = ang = btVector3(0, 0, 0);
    lin *= linear_factor(constraints);
    ang *= angular_factor(constraints);
  }
  static btVector3 linear_factor(int c) {
    using namespace RigidbodyConstraints;
    return btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                     (c & FreezePositionZ) ? 0 : 1);
  }
  static btVector3 angular_factor(int c) {
    using namespace RigidbodyConstraints;
    return btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                     (c & FreezeRotationZ) ? 0 : 1);
  }

  bool body_config_changed(const BodyEntry& b) const {
    const Rigidbody& rb = *b.rb;
    return rb.is_kinematic != b.kinematic || rb.mass != b.mass || rb.use_gravity != b.gravity ||
           rb.constraints != b.constraints || rb.collision_detection != b.detection;
  }

  void sync_body(BodyEntry& b) {
    // A body spared its rebuild as it goes out still holds the shape of the
    // solid it lost; a query or step that comes before the body itself goes
    // must not meet that shape under another solid's name.
    if (body_config_changed(b) || (b.leaving && b.in_world)) rebuild_body(b);
    const Transform& t = b.rb->game_object().transform();
    std::uint64_t v = t.version();
    if (v == b.written) return;
    b.written = v;
    btTransform f = frame_of(b);
    b.body->setWorldTransform(f);
    // A kinematic body keeps its last pose as the interpolation pose: Bullet
    // derives its velocity from the two, so it pushes what it moves into.
    if (!b.kinematic) {
      b.body->setInterpolationWorldTransform(f);
      b.body->activate(true);
    }
    dynamics.box_body(b);
  }

  // --- the per-step passes ----------------------------------------------------------

  void refilter_all() {
    for (Record& r : records)
      if (r.entry && (!r.entry->body || r.entry->trigger)) readd(*r.entry);
    for (auto& b : bodies) rebuild_body(*b);
  }

  // A collider taken out leaves its slot empty (see PhysicsWorld::remove_collider);
  // the slots close up here, in one pass that keeps registration order.
  void close_slots() {
    if (!empty_slots) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (!records[i].entry) continue;
      if (kept != i) {
        records[kept] = std::move(records[i]);
        records[kept].entry->record = static_cast<std::uint32_t>(kept);
      }
      ++kept;
    }
    records.resize(kept);
    empty_slots = 0;
  }

  int query_scopes = 0;
  bool scope_synced = false;

  // Colliders left out of the solid world for a body due in the same pass
  // (body_follows); one whose body did not come after all, its component
  // gone before it was switched on, goes in as a static solid now, before
  // any step or query can miss it.
  std::vector<Collider*> awaiting;

  void settle_awaiting() {
    if (awaiting.empty()) return;
    for (Collider* c : awaiting) {
      ColliderEntry* e = c->entry_;
      if (e && !e->body && !e->trigger && !e->solid) add_static(*e);
    }
    awaiting.clear();
  }

  void query_sync() {
    if (query_scopes > 0 && scope_synced) {
      settle_awaiting();  // as the sync would first
      return;
    }
    sync();
    scope_synced = query_scopes > 0;
  }

  void sync(bool every = false) {
    settle_awaiting();
    close_slots();
    if (owner.layers_.version() != layer_version) {
      layer_version = owner.layers_.version();
      refilter_all();
    }
    const std::size_t nb = bodies.size();
    const std::size_t bodies_ahead = prefetch_bound(nb);
    for (std::size_t i = 0; i < nb; ++i) {
      if (i + 2 * kAhead < bodies_ahead)
        prefetch(bodies[i + 2 * kAhead].get(), offsetof(BodyEntry, compound) + sizeof(void*));
      if (i + kAhead < bodies_ahead) {
        const BodyEntry& a = *bodies[i + kAhead];
        prefetch(a.rb, 128);
        detail::PlacedLines::boxed(*a.body);
      }
      if (i + kAhead / 2 < bodies_ahead) {
        const BodyEntry& a = *bodies[i + kAhead / 2];
        prefetch(&a.rb->game_object().transform(), sizeof(Transform));
        prefetch(a.body->getCollisionShape(), 128);
        prefetch(a.body->getBroadphaseHandle(), sizeof(btDbvtProxy));
      }
      if (i + 1 < bodies_ahead) {
        // The leaf of the solid world's tree the box is tested against.
        const auto* proxy =
            static_cast<const btDbvtProxy*>(bodies[i + 1]->body->getBroadphaseHandle());
        if (proxy) prefetch(proxy->leaf, sizeof(btDbvtNode));
      }
      sync_body(*bodies[i]);
    }
    hold_hinges();
    flipped.clear();
    // Taken before the visits: a change made while they run is heard next time.
    moved.clear();
    moved.swap(owner.world_.moved_watches());
    if (every || detail::shape_edits != seen_edits) {
      for (std::uint32_t id : moved)
        if (Transform* t = watches[id].transform) t->watch_taken();
      seen_edits = detail::shape_edits;
      for (Record& r : records) {
        visit(r);
        if (r.collider) r.exact = fields_exact(r);
      }
    } else {
      visit_due();
    }
    restart_flipped();
  }

  void visit(Record& r) {
    if (!changed(r)) return;
    update_entry(*r.entry);
    remember(r);
  }

  // The records that may have changed, in record order: the same updates in
  // the same order as a visit of every record.
  void visit_due() {
    // A bit per record marks it listed, so the list comes out in record
    // order, each record once, without a sort.
    due_bits.assign((records.size() + 63) / 64, 0);
    auto list = [this](const ColliderEntry* e) {
      due_bits[e->record / 64] |= std::uint64_t{1} << (e->record % 64);
    };
    // Each listing reads a watch, its list and the entries on it, scattered:
    // those of the watches a few on are asked for first.
    const std::size_t m = moved.size();
    const std::size_t moved_ahead = prefetch_bound(m);
    for (std::size_t i = 0; i < m; ++i) {
      if (i + 2 * kAhead < moved_ahead) prefetch(&watches[moved[i + 2 * kAhead]]);
      if (i + kAhead < moved_ahead) prefetch(watches[moved[i + kAhead]].entries.data());
      if (i + kAhead / 2 < moved_ahead)
        for (const ColliderEntry* e : watches[moved[i + kAhead / 2]].entries) prefetch(e);
      for (const ColliderEntry* e : watches[moved[i]].entries) list(e);
    }
    for (const ColliderEntry* e : described) list(e);
    due.clear();
    for (std::size_t w = 0; w < due_bits.size(); ++w)
      for (std::uint64_t bits = due_bits[w]; bits; bits &= bits - 1)
        due.push_back(static_cast<std::uint32_t>(w * 64 + std::countr_zero(bits)));
    // The list is known before the first visit, and each visit waits on
    // memory far more than it computes: what the visits a few places ahead
    // read is asked for now, the records first, then what they point to.
    // The listing has just read each entry's first line. No collider field
    // was assigned since the last sync (else every record is visited instead).
    const std::size_t n = due.size();
    const std::size_t ahead = prefetch_bound(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (i + 2 * kAhead < ahead) prefetch(&records[due[i + 2 * kAhead]], sizeof(Record));
      if (i + kAhead < ahead) prefetch_visit(records[due[i + kAhead]]);
      if (i + kAhead / 2 < ahead) prefetch_placed(records[due[i + kAhead / 2]]);
      Record& r = records[due[i]];
      // The sync took the world's list of moved transforms: this one may be
      // listed again. Every watched transform on that list has an entry here,
      // and nothing the visits do moves a transform.
      r.transform->watch_taken();
      if (r.exact) {
        visit_moved(r);
      } else {
        visit(r);
      }
    }
  }

  // How many items ahead a pass asks for what it will read: the last of
  // three hops arrives before its visit starts.
  static constexpr std::size_t kAhead = 4;

  // A solid on a body's compound is moved against the body's frame.
  static bool moves_child(const ColliderEntry& e) {
    return e.body && !e.trigger && e.child >= 0 && !e.body->single;
  }
  // What a visit of a moved collider reads beyond its record and its
  // entry's first line: its body's entry and its place on the body, its
  // transform, the line of its entry that holds its pose, and its proxy.
  static void prefetch_visit(const Record& r) {
    const ColliderEntry& e = *r.entry;
    if (e.body && !e.trigger && e.child >= 0) {
      prefetch(e.body, offsetof(BodyEntry, compound) + sizeof(void*));
      prefetch(&e.child_pose, sizeof(btTransform));
    }
    prefetch(r.transform, sizeof(Transform));
    prefetch(&e.desc.position, sizeof(ShapeDesc) - offsetof(ShapeDesc, position));
    if (e.proxy) detail::PlacedLines::proxy_moved(*e.proxy);
  }
  // And what those point to: the object's layer, the parent transform, the
  // proxy's shape and box and the body's transform.
  static void prefetch_placed(const Record& r) {
    const ColliderEntry& e = *r.entry;
    // The layer lies within the object's first 64 bytes, wherever they start.
    prefetch(&r.transform->game_object(), 64);
    // A child's pose is worked out from its parent's.
    if (r.transform->parent()) prefetch(r.transform->parent(), sizeof(Transform));
    if (e.proxy) {
      prefetch(e.proxy->getCollisionShape(), 128);
      prefetch(e.proxy->getBroadphaseHandle(), 128);
    }
    if (moves_child(e)) prefetch(e.body->transform, sizeof(Transform));
  }

  // A visit when no collider field was assigned since the last sync: the
  // collider's own fields are those its record and entry hold, so only its
  // transform's version and its object's layer can differ, and the collider
  // itself is not read.
  // The entry is placed from the record's copy of those fields, so the
  // line of the entry that holds its own copy is not read either; the
  // rest is place_entry's work.
  void visit_moved(Record& r) {
    const Transform& t = *r.transform;
    const int layer = t.game_object().layer() & 31;
    const std::uint64_t v = t.version();
    if (v == r.version && layer == r.layer) return;
    ColliderEntry& e = *r.entry;
    if (v != e.version || layer != e.layer) {
      const bool refilter = layer != e.layer;
      e.layer = layer;
      e.version = v;
      ShapeDesc& d = e.desc;
      const Vec3 half = d.half;
      const float radius = d.world_radius, segment = d.half_segment;
      detail::place(t, local_of(r), d);
      bool reshape = false;
      switch (r.reader) {
        case Reader::Box:
          reshape = !(d.half == half);
          break;
        case Reader::Sphere:
          reshape = d.world_radius != radius;
          break;
        case Reader::Capsule:
          reshape = d.world_radius != radius || d.half_segment != segment;
          break;
        case Reader::Described:
          break;
      }
      if (reshape) {
        rebuild_shape(e);
      } else {
        move_entry(e);
        if (refilter) readd(e);
      }
    }
    // What remember() would copy: the shape's own fields are the record's already.
    r.version = e.version;
    r.layer = static_cast<std::int8_t>(e.layer);
  }

  // What place() reads of a shape, as its record holds it.
  static detail::LocalShape local_of(const Record& r) {
    detail::LocalShape l;
    l.center = r.center;
    switch (r.reader) {
      case Reader::Box:
      case Reader::Described:
        l.kind = ShapeKind::Box;
        l.size = r.dims;
        break;
      case Reader::Sphere:
        l.kind = ShapeKind::Sphere;
        l.radius = r.dims.x;
        break;
      case Reader::Capsule:
        l.kind = ShapeKind::Capsule;
        l.radius = r.dims.x;
        l.height = r.dims.y;
        l.axis = static_cast<int>(r.dims.z);
        break;
    }
    return l;
  }

  void watch(ColliderEntry& e, Reader reader) {
    Transform& t = e.object().transform();
    std::uint32_t id = t.watch();
    if (!id) {
      if (free_watches.empty()) {
        id = static_cast<std::uint32_t>(watches.size());
        watches.emplace_back();
      } else {
        id = free_watches.back();
        free_watches.pop_back();
      }
      watches[id].transform = &t;
      t.set_watch(id);
    }
    watches[id].entries.push_back(&e);
    if (reader == Reader::Described) described.push_back(&e);
  }

  void unwatch(ColliderEntry& e, Reader reader) {
    Transform& t = e.object().transform();
    Watch& w = watches[t.watch()];
    std::erase(w.entries, &e);
    if (reader == Reader::Described) std::erase(described, &e);
    if (!w.entries.empty()) return;
    w.transform = nullptr;
    free_watches.push_back(t.watch());
    t.set_watch(0);
  }

  [[gnu::always_inline]] static bool changed(const Record& r) {
    const Collider& c = *r.collider;
    if (c.is_trigger != r.trigger || r.transform->version() != r.version ||
        (c.game_object().layer() & 31) != r.layer)
      return true;
    switch (r.reader) {
      case Reader::Box:
        return !(c.center == r.center) || !(static_cast<const BoxCollider&>(c).size == r.dims);
      case Reader::Sphere:
        return !(c.center == r.center) || static_cast<const SphereCollider&>(c).radius != r.dims.x;
      case Reader::Capsule: {
        const auto& k = static_cast<const CapsuleCollider&>(c);
        return !(c.center == r.center) || k.radius != r.dims.x || k.height != r.dims.y ||
               static_cast<float>(k.direction.get()) != r.dims.z;
      }
      case Reader::Described:
        return described_changed(r);
    }
    return true;
  }

  [[gnu::noinline]] static bool described_changed(const Record& r) {
    ShapeDesc d;
    r.collider->describe(d);
    return !d.same_local(r.entry->desc);
  }

  // The engine's own shapes are read in place; any other kind of collider
  // (a character controller) through describe(), against its entry.
  static Reader reader_of(const Collider& c) {
    const std::type_info& t = typeid(c);
    if (t == typeid(BoxCollider) || t == typeid(TerrainCollider)) return Reader::Box;
    if (t == typeid(SphereCollider)) return Reader::Sphere;
    if (t == typeid(CapsuleCollider)) return Reader::Capsule;
    return Reader::Described;
  }

  static void remember(Record& r) {
    const ColliderEntry& e = *r.entry;
    r.version = e.version;
    r.layer = static_cast<std::int8_t>(e.layer);
    r.trigger = e.trigger;
    const ShapeDesc& d = e.desc;
    r.center = d.local_center;
    switch (d.kind) {
      case ShapeKind::Box:
        r.dims = d.size;
        break;
      case ShapeKind::Sphere:
        r.dims = {d.radius, 0, 0};
        break;
      case ShapeKind::Capsule:
        r.dims = {d.radius, d.height, static_cast<float>(d.axis)};
        break;
      case ShapeKind::Mesh:
        break;
    }
  }

  // Records only move down, as colliders registered before them go.
  Record& record_of(ColliderEntry& e) {
    std::size_t i = std::min<std::size_t>(e.record, records.size() - 1);
    while (records[i].entry.get() != &e) --i;
    e.record = static_cast<std::uint32_t>(i);
    return records[i];
  }

  void sync_entry(ColliderEntry& e) {
    update_entry(e);
    Record& r = record_of(e);
    remember(r);
    r.exact = fields_exact(r);
  }

  // Whether the collider's own fields are, bit for bit, those its record
  // (and so its entry) holds, each equal to itself: then, while no collider
  // field is assigned, a visit may take them from the entry (visit_moved).
  // A zero of the other sign or a NaN compares otherwise than its bits, so
  // such a collider is always read.
  static bool fields_exact(const Record& r) {
    const Collider& c = *r.collider;
    auto bits = [](const auto& a, const auto& b) {
      return std::memcmp(&a, &b, sizeof(a)) == 0 && a == a;
    };
    if (c.is_trigger != r.trigger || !bits(c.center.get(), r.center)) return false;
    switch (r.reader) {
      case Reader::Box:
        return bits(static_cast<const BoxCollider&>(c).size.get(), r.dims);
      case Reader::Sphere:
        return bits(static_cast<const SphereCollider&>(c).radius.get(), r.dims.x);
      case Reader::Capsule: {
        const auto& k = static_cast<const CapsuleCollider&>(c);
        return bits(k.radius.get(), r.dims.x) && bits(k.height.get(), r.dims.y) &&
               static_cast<float>(k.direction.get()) == r.dims.z;
      }
      case Reader::Described:
        break;
    }
    return false;
  }

  // Brings one collider up to date with its object; a trigger switched to
  // solid (or back) is only noted, for restart_flipped.
  void update_entry(ColliderEntry& e) {
    Collider& c = *e.collider;
    if (c.is_trigger != e.trigger) {
      flipped.push_back(&c);
      return;
    }
    ShapeDesc d;
    c.describe(d);
    place_entry(e, e.object().transform(), d);
  }

  // Brings an entry to the collider's own fields `d` (as described) on its
  // transform `t`.
  void place_entry(ColliderEntry& e, const Transform& t, ShapeDesc& d) {
    int layer = t.game_object().layer() & 31;
    std::uint64_t v = t.version();
    if (v == e.version && layer == e.layer && d.same_local(e.desc)) return;
    bool refilter = layer != e.layer;
    e.layer = layer;
    e.version = v;
    detail::place(t, d);
    bool reshape = !d.same_dimensions(e.desc);
    e.desc = d;
    if (reshape) {
      rebuild_shape(e);
    } else {
      move_entry(e);
      if (refilter) readd(e);
    }
  }

  // A trigger switched to solid (or back) starts afresh.
  void restart_flipped() {
    std::vector<Collider*> restart;
    restart.swap(flipped);
    for (Collider* c : restart) {
      owner.remove_collider(*c);
      owner.add_collider(*c);
    }
  }

  void before_step(float dt) {
    last_dt = dt;
    for (auto& b : bodies) {
      if (!b->in_world) continue;
      b->pre_step_velocity = vec(b->body->getLinearVelocity());
      if (b->kinematic) continue;
      apply_damping(*b, dt);
      if (b->angular_acceleration.sqr_length() > 0) {
        b->body->setAngularVelocity(b->body->getAngularVelocity() +
                                    bt(b->angular_acceleration * dt) * b->body->getAngularFactor());
        b->angular_acceleration = {};
      }
    }
  }

  void write_back() {
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      if (!b.in_world || b.kinematic || !b.body->isActive()) continue;
      Transform& t = b.rb->game_object().transform();
      const btTransform& f = b.body->getWorldTransform();
      Quat r = quat(f.getRotation());
      Vec3 offset;  // the centre of mass, turned with the body
      if (!(b.com == Vec3()))
        offset = t.rotation().inverse() * (t.transform_point(b.com) - t.position());
      t.set_rotation(r);
      t.set_position(vec(f.getOrigin()) - r * offset);
      b.written = t.version();
      for (ColliderEntry* e : b.attached) {
        detail::place(*e->collider, e->desc);
        e->version = e->object().transform().version();
        record_of(*e).version = e->version;
        if (e->proxy) {
          e->proxy->setWorldTransform(pose(e->desc));
          box_proxy(e->proxy.get());
        }
      }
    }
  }

  bool general_overlap(ColliderEntry& a, ColliderEntry& b) {
    if (!a.proxy || !b.proxy) return false;
    return detail::general_overlap(triggers, *a.proxy, *b.proxy);
  }

  // The shapes' own boxes first: Bullet's general test also meets shapes a
  // hair apart.
  bool shapes_overlap(const TriggerProxy& pa, const TriggerProxy& pb, ColliderEntry& ea,
                      ColliderEntry& eb) {
    if (!TestAabbAgainstAabb2(pa.shape_min, pa.shape_max, pb.shape_min, pb.shape_max)) return false;
    bool exact = true;
    bool hit = detail::overlaps(ea.desc, eb.desc, &exact);
    if (!exact) hit = general_overlap(ea, eb);
    return hit;
  }

  // A pair of proxies keeps its last answer (whether their boxes meet, it
  // may report and its shapes meet) in the pair's word, with the counts of moves its two
  // proxies had then: every move of a proxy goes through box_proxy, which
  // raises its count, and a new shape makes a new proxy, so while neither
  // count has changed the answer stands. What else decides whether a pair
  // may report puts the proxy back (a layer, an ignored pair), moves it (a
  // new parent changes the transform's version) or raises its count by
  // hand (a body taking over a static collider). A new pair's word is zero,
  // which holds no answer.
  static constexpr std::uint64_t kKnown = std::uint64_t(1) << 63;
  static constexpr std::uint64_t kMet = std::uint64_t(1) << 62;
  static constexpr std::uint64_t kRevisionBits = 0x7fffffffu;

  static std::uint64_t revisions(const TriggerProxy& oa, const TriggerProxy& ob) {
    return (std::uint64_t(oa.moves & kRevisionBits) << 31) | (ob.moves & kRevisionBits);
  }

  static bool recall_overlap(std::uint64_t word, const TriggerProxy& oa, const TriggerProxy& ob,
                             bool& hit) {
    if (!(word & kKnown) || (word & ~(kKnown | kMet)) != revisions(oa, ob)) return false;
    hit = (word & kMet) != 0;
    return true;
  }

  static void remember_overlap(std::uint64_t& word, const TriggerProxy& oa, const TriggerProxy& ob,
                               bool hit) {
    word = known(revisions(oa, ob), hit);
  }

  static std::uint64_t known(std::uint64_t revisions, bool hit) {
    return kKnown | (hit ? kMet : 0) | revisions;
  }

  // The pairs of this pass left to be judged on their shapes, each with its
  // place in the pass's list and its proxies' counts of moves; kept for its
  // storage.
  struct Judged {
    detail::TriggerBroadphase::Pair* pair;
    std::size_t at;
    std::uint64_t revisions;
  };
  std::vector<Judged> judged;
  static constexpr std::size_t kJudgedAhead = 4;

  // The broadphase's pairs come sorted by key, side a the lower id, and each
  // has a trigger on one side; every side is in the world, so none is parked.
  void trigger_pass(std::vector<TriggerPair>& now) {
    now.clear();
    judged.clear();
    trigger_broadphase.each_pair([&](detail::TriggerBroadphase::Pair& p) {
      const TriggerProxy& pa = *p.a;
      const TriggerProxy& pb = *p.b;
      // A still pair is settled on the counts of moves, which share a line
      // with what the broadphase read of each proxy. Otherwise the proxies
      // hold each shape's box (a contact margin wider), which settles most
      // pairs (the broadphase keeps those whose widened leaves meet); the
      // rest take their place in the list, with what their objects hear
      // while those lines are at hand, and are judged below.
      bool in = false;
      if (recall_overlap(p.word, pa, pb, in)) {
        if (in) now.push_back({p.key, owner_of(pa), owner_of(pb), pair_heard(p)});
      } else if (TestAabbAgainstAabb2(pa.m_aabbMin, pa.m_aabbMax, pb.m_aabbMin, pb.m_aabbMax)) {
        judged.push_back({&p, now.size(), revisions(pa, pb)});
        now.push_back({p.key, owner_of(pa), owner_of(pb), pair_heard(p)});
      } else {
        remember_overlap(p.word, pa, pb, false);
      }
    });
    // In key order, as they stand in the list, with what a pair a few on
    // reads asked for ahead: the third line of its proxies and its entries'
    // shapes, scattered in memory. A pair that may not report (one
    // hierarchy, ignored, layers apart) gets no shape test.
    bool dropped = false;
    const std::size_t ahead = prefetch_bound(judged.size());
    for (std::size_t i = 0, n = judged.size(); i < n; ++i) {
      if (i + kJudgedAhead < ahead) {
        const Judged& next = judged[i + kJudgedAhead];
        prefetch(&next.pair->a->shape_min, 64);
        prefetch(&next.pair->b->shape_min, 64);
        prefetch(&now[next.at].a->desc, 128);
        prefetch(&now[next.at].b->desc, 128);
      }
      detail::TriggerBroadphase::Pair& p = *judged[i].pair;
      TriggerPair& t = now[judged[i].at];
      const bool in =
          kin_reportable(p.a->kin, p.b->kin, *t.a, *t.b) && shapes_overlap(*p.a, *p.b, *t.a, *t.b);
      p.word = known(judged[i].revisions, in);
      if (!in) {
        t.a = nullptr;
        dropped = true;
      }
    }
    if (dropped) std::erase_if(now, [](const TriggerPair& t) { return !t.a; });
    heard_at_pass = owner.world_.structure_version();
  }

  static ColliderEntry* owner_of(const TriggerProxy& p) {
    return static_cast<ColliderEntry*>(p.owner);
  }

  std::uint16_t pair_heard(const detail::TriggerBroadphase::Pair& p) const {
    return static_cast<std::uint16_t>(trigger_heard(p.a) | trigger_heard(p.b));
  }

  // Which reports the object of a proxy's collider takes, kept in the
  // proxy's word (a line the pass reads anyway) with the structure version
  // it holds for, one more so that a new proxy's zero word holds nothing;
  // the delivery then passes over the pairs nobody hears without fetching
  // their entries or objects.
  static constexpr int kHeardBits = 16;
  std::uint16_t trigger_heard(TriggerProxy* p) const {
    const std::uint64_t stamp = owner.world_.structure_version() + 1;
    if ((p->word >> kHeardBits) != (stamp & (~std::uint64_t{0} >> kHeardBits)))
      p->word = (stamp << kHeardBits) | heard_by(static_cast<ColliderEntry*>(p->owner)->object());
    return static_cast<std::uint16_t>(p->word);
  }

  static Vec3 velocity_of(const ColliderEntry& e) {
    if (!e.body || !e.body->in_world) return {};
    return e.body->pre_step_velocity;
  }

  void contact_pass(std::vector<Pair>& now) {
    now.clear();
    std::unordered_map<std::uint64_t, std::size_t> index;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        if (p.getDistance() > kTouchDistance) continue;
        ColliderEntry* e0 = entry_of(o0, p.m_index0);
        ColliderEntry* e1 = entry_of(o1, p.m_index1);
        if (!e0 || !e1 || !pair_reportable(*e0, *e1)) continue;
        std::uint64_t key = pair_key(e0->id, e1->id);
        auto [it, fresh] = index.try_emplace(key, now.size());
        if (fresh) {
          ColliderEntry* a = e0->id < e1->id ? e0 : e1;
          ColliderEntry* b = a == e0 ? e1 : e0;
          now.push_back({key, a, b, {}, velocity_of(*b) - velocity_of(*a)});
        }
        Pair& pr = now[it->second];
        ContactPoint cp;
        cp.separation = p.getDistance();
        cp.this_collider = pr.a->collider;
        cp.other_collider = pr.b->collider;
        if (pr.a == e0) {
          cp.point = vec(p.getPositionWorldOnA());
          cp.normal = vec(p.m_normalWorldOnB);
        } else {
          cp.point = vec(p.getPositionWorldOnB());
          cp.normal = -vec(p.m_normalWorldOnB);
        }
        pr.contacts.push_back(cp);
      }
    }
    std::sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  }

  static const Pair* pair_of(const TriggerPair&) { return nullptr; }
  static const Pair* pair_of(const Pair& p) { return &p; }
  static constexpr std::uint16_t kMayHearAll = 0xffff;
  static std::uint16_t heard_of(const TriggerPair& p) { return p.heard; }
  static std::uint16_t heard_of(const Pair&) { return kMayHearAll; }

  template <class P>
  static void diff(const std::vector<P>& before, const std::vector<P>& now, bool trigger,
                   std::vector<Report>& out) {
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
      if (j == now.size() || (i < before.size() && before[i].key < now[j].key)) {
        // By the key: a side taken out since has left its pair (its report is
        // then passed over, as its id names no collider).
        out.push_back(
            {Phase::Exit, trigger, kMayHearAll, low_id(before[i].key), high_id(before[i].key)});
        ++i;
      } else {
        Phase ph = Phase::Enter;
        if (i < before.size() && before[i].key == now[j].key) {
          ph = Phase::Stay;
          ++i;
        }
        // The ids from the key too, so the entries are not fetched here.
        out.push_back({ph, trigger, heard_of(now[j]), low_id(now[j].key), high_id(now[j].key),
                       now[j].a, now[j].b, pair_of(now[j])});
        ++j;
      }
    }
  }

  static std::uint32_t low_id(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
  static std::uint32_t high_id(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

  // --- delivery ----------------------------------------------------------------------

  template <class F>
  void each_component(GameObject& g, Component::Callback callback, const char* what, F&& f) {
    for (std::size_t i = 0; i < g.components().size(); ++i) {
      Component* c = g.components()[i].get();
      if (!c || c->lacks(callback) || !c->is_active_and_enabled()) continue;
      try {
        f(*c);
      } catch (const std::exception& ex) {
        owner.world_.log().error(g.name() + ": " + c->type_name() + "::" + what +
                                 " failed: " + ex.what());
      } catch (...) {
        owner.world_.log().error(g.name() + ": " + c->type_name() + "::" + what + " failed");
      }
    }
  }

  bool live(const ColliderEntry* e) const { return e && !e->object().is_destroying(); }

  // Whether some component of the collider's object takes `callback`. What
  // the object's components take is worked out again only once an object or
  // a component has come or gone: a component only ever learns that it
  // lacks a callback, so what is kept can only name one no longer taken,
  // which the delivery then finds.
  bool takes(ColliderEntry& e, Component::Callback callback) {
    const std::uint64_t now = owner.world_.structure_version();
    if (e.heard_at != now) {
      e.heard_at = now;
      e.heard = heard_by(e.object());
    }
    return (e.heard & callback) != 0;
  }

  static std::uint16_t heard_by(const GameObject& g) {
    std::uint16_t heard = 0;
    for (const auto& c : g.components()) {
      if (!c) continue;
      for (Component::Callback k :
           {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit,
            Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit})
        if (!c->lacks(k)) heard |= k;
    }
    return heard;
  }

  static Component::Callback callback_of(Phase phase, bool trigger) {
    switch (phase) {
      case Phase::Enter:
        return trigger ? Component::kTriggerEnter : Component::kCollisionEnter;
      case Phase::Stay:
        return trigger ? Component::kTriggerStay : Component::kCollisionStay;
      case Phase::Exit:
        break;
    }
    return trigger ? Component::kTriggerExit : Component::kCollisionExit;
  }

  // Built again for each side that takes it, in storage kept between steps.
  Collision collision;

  void deliver_side(const Report& r, ColliderEntry& self, ColliderEntry& other, bool flip) {
    GameObject& g = self.object();
    Collider& oc = *other.collider;
    if (r.trigger) {
      switch (r.phase) {
        case Phase::Enter:
          each_component(g, Component::kTriggerEnter, "on_trigger_enter",
                         [&](Component& c) { c.on_trigger_enter(oc); });
          break;
        case Phase::Stay:
          each_component(g, Component::kTriggerStay, "on_trigger_stay",
                         [&](Component& c) { c.on_trigger_stay(oc); });
          break;
        case Phase::Exit:
          each_component(g, Component::kTriggerExit, "on_trigger_exit",
                         [&](Component& c) { c.on_trigger_exit(oc); });
          break;
      }
      return;
    }
    Collision& col = collision;
    col.collider = &oc;
    col.game_object = &oc.game_object();
    col.rigidbody = other.body ? other.body->rb : nullptr;
    col.relative_velocity = r.pair ? r.pair->relative_velocity : Vec3();
    if (flip) col.relative_velocity = -col.relative_velocity;
    col.contacts.clear();
    if (r.pair) col.contacts.assign(r.pair->contacts.begin(), r.pair->contacts.end());
    if (flip)
      for (ContactPoint& cp : col.contacts) {
        cp.normal = -cp.normal;
        std::swap(cp.this_collider, cp.other_collider);
      }
    switch (r.phase) {
      case Phase::Enter:
        each_component(g, Component::kCollisionEnter, "on_collision_enter",
                       [&](Component& c) { c.on_collision_enter(col); });
        break;
      case Phase::Stay:
        each_component(g, Component::kCollisionStay, "on_collision_stay",
                       [&](Component& c) { c.on_collision_stay(col); });
        break;
      case Phase::Exit:
        each_component(g, Component::kCollisionExit, "on_collision_exit",
                       [&](Component& c) { c.on_collision_exit(col); });
        break;
    }
  }

  void deliver(const std::vector<Report>& reports) {
    const std::uint64_t at_pass = removals;
    // The entries a report kept while nothing has been taken out since the
    // pass, found by id after that.
    auto side = [&](std::uint32_t id, ColliderEntry* kept) {
      return kept && removals == at_pass ? kept : lookup(id);
    };
    for (const Report& r : reports) {
      // Most objects in a pair take no reports of its kind: nothing is
      // built for them, and no contacts are copied. When neither side takes
      // this one, it is passed over before the entries or objects are
      // fetched, on what the trigger pass found while nothing has come or
      // gone since.
      const Component::Callback callback = callback_of(r.phase, r.trigger);
      if (!(r.heard & callback) && owner.world_.structure_version() == heard_at_pass) continue;
      // A collider switched off, deactivated or destroyed by an earlier callback
      // of this step takes no further part.
      ColliderEntry* a = side(r.a, r.ea);
      ColliderEntry* b = side(r.b, r.eb);
      if (!live(a) || !live(b)) continue;
      const std::uint64_t before = removals;
      if (takes(*a, callback)) deliver_side(r, *a, *b, false);
      if (removals != before) {
        a = lookup(r.a);
        b = lookup(r.b);
      }
      if (!live(a) || !live(b)) continue;
      if (takes(*b, callback)) deliver_side(r, *b, *a, true);
    }
  }

  void step(float dt) {
    sync();
    before_step(dt);
    dynamics.stepSimulation(dt, 0, dt);
    write_back();
    // The lists of this step are built in the last step's spare storage.
    trigger_pass(spare_triggers);
    contact_pass(spare_contacts);
    reports.clear();
    diff(trigger_pairs, spare_triggers, true, reports);
    diff(contact_pairs, spare_contacts, false, reports);
    trigger_pairs.swap(spare_triggers);
    contact_pairs.swap(spare_contacts);
    deliver(reports);
  }

  // --- queries -----------------------------------------------------------------------

  struct QueryRules {
    const Impl* im;
    std::uint32_t mask;
    bool triggers;
    Vec3 origin;
    float start_radius;               // below 0: a ray (skip colliders holding the origin)
    const Transform* skip = nullptr;  // the caster's tree, never met

    bool accepts(const ColliderEntry& e) const {
      if (e.parked || !(mask & (1u << e.layer))) return false;
      if (e.trigger && !triggers) return false;
      if (skip && e.object().transform().is_child_of(*skip)) return false;
      if (start_radius < 0) return !detail::contains(e.desc, origin);
      return !detail::overlaps_sphere(e.desc, origin, start_radius);
    }
    // Cheap early answer on the broadphase proxy; children of bodies are judged per hit.
    bool may_accept(const btBroadphaseProxy* p) const {
      auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
      if (o->getUserIndex() == kRoleBody) {
        // A body's solids all sit at or below its object.
        const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
        return !skip || !b->rb->game_object().transform().is_child_of(*skip);
      }
      return accepts(*static_cast<const ColliderEntry*>(o->getUserPointer()));
    }
  };

  struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryRules rules;
    bool all;
    Vec3 from, to;
    std::vector<RaycastHit> hits;
    RayCallback(QueryRules r, bool all_hits, Vec3 f, Vec3 t)
        : rules(r), all(all_hits), from(f), to(t) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return rules.may_accept(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      ColliderEntry* e = entry_of(r.m_collisionObject, child);
      if (!e || !rules.accepts(*e)) return m_closestHitFraction;
      btVector3 n = normal_in_world
                        ? r.m_hitNormalLocal
                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      RaycastHit h;
      h.collider = e->collider;
      h.point = lerp(from, to, r.m_hitFraction);
      h.normal = vec(n.normalized());
      h.distance = (to - from).length() * r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      if (all) {
        hits.push_back(h);
        return m_closestHitFraction;
      }
      hits.assign(1, h);
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  };

  std::vector<RaycastHit> ray(Vec3 origin, Vec3 dir, float max_dist, std::uint32_t mask,
                              QueryTriggers qt, bool all, const Transform* skip = nullptr) {
    float len = dir.length();
    if (len <= 1e-9f || !(max_dist > 0)) return {};
    max_dist = std::min(max_dist, kFarAway);
    Vec3 to = origin + dir * (max_dist / len);
    QueryRules rules{this, mask, qt == QueryTriggers::Collide, origin, -1, skip};
    RayCallback cb(rules, all, origin, to);
    dynamics.rayTest(bt(origin), bt(to), cb);
    std::vector<RaycastHit> hits = std::move(cb.hits);
    if (qt == QueryTriggers::Collide) {
      RayCallback tcb(rules, all, origin, to);
      triggers.rayTest(bt(origin), bt(to), tcb);
      hits.insert(hits.end(), tcb.hits.begin(), tcb.hits.end());
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
  }

  struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryRules rules;
    float length;
    const ColliderEntry* self = nullptr;  // a controller never meets itself
    Vec3 motion;
    bool has = false;
    RaycastHit hit;
    SweepCallback(QueryRules r, float len) : rules(r), length(len) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
      auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
      if (self && (o == self->solid.get())) return false;
      return rules.may_accept(p);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normal_in_world) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      ColliderEntry* e = entry_of(r.m_hitCollisionObject, child);
      if (!e || e == self || !rules.accepts(*e)) return m_closestHitFraction;
      btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
      Vec3 nn = vec(n.normalized());
      // Touching faces the motion leaves are not in the way.
      if (self && dot(nn, motion) >= 0) return m_closestHitFraction;
      has = true;
      hit.collider = e->collider;
      hit.point = vec(r.m_hitPointLocal);
      hit.normal = nn;
      hit.distance = length * r.m_hitFraction;
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  };

  bool sweep_sphere(Vec3 origin, float radius, Vec3 dir, float max_dist, RaycastHit& out,
                    std::uint32_t mask, QueryTriggers qt, const Transform* skip = nullptr) {
    float len = dir.length();
    if (len <= 1e-9f || !(max_dist > 0) || !(radius > 0)) return false;
    max_dist = std::min(max_dist, kFarAway);
    Vec3 to = origin + dir * (max_dist / len);
    btSphereShape sphere(radius);
    btTransform f(btQuaternion::getIdentity(), bt(origin)), t(btQuaternion::getIdentity(), bt(to));
    QueryRules rules{this, mask, qt == QueryTriggers::Collide, origin, radius, skip};
    SweepCallback cb(rules, max_dist);
    dynamics.convexSweepTest(&sphere, f, t, cb);
    if (qt == QueryTriggers::Collide) {
      SweepCallback tcb(rules, max_dist);
      triggers.convexSweepTest(&sphere, f, t, tcb);
      if (tcb.has && (!cb.has || tcb.hit.distance < cb.hit.distance)) cb = tcb;
    }
    if (cb.has) out = cb.hit;
    return cb.has;
  }

  std::vector<ColliderEntry*> overlap(Vec3 c, float r, std::uint32_t mask, QueryTriggers qt) {
    struct Collect : btBroadphaseAabbCallback {
      std::vector<const btCollisionObject*> found;
      bool process(const btBroadphaseProxy* p) override {
        found.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        return true;
      }
    } cb;
    btVector3 lo = bt(c - Vec3(r, r, r)), hi = bt(c + Vec3(r, r, r));
    broadphase.aabbTest(lo, hi, cb);
    if (qt == QueryTriggers::Collide) trigger_broadphase.aabbTest(lo, hi, cb);
    std::vector<ColliderEntry*> out;
    auto consider = [&](ColliderEntry* e) {
      if (!(mask & (1u << e->layer))) return;
      if (e->trigger && qt != QueryTriggers::Collide) return;
      if (detail::overlaps_sphere(e->desc, c, r)) out.push_back(e);
    };
    for (const btCollisionObject* o : cb.found) {
      int role = o->getUserIndex();
      if (role == kRoleBody) {
        for (ColliderEntry* e : static_cast<BodyEntry*>(o->getUserPointer())->solids) consider(e);
      } else if (role == kRoleStatic || role == kRoleTrigger) {
        consider(static_cast<ColliderEntry*>(o->getUserPointer()));
      }
    }
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id < b->id; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
};

// --- PhysicsWorld --------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& r : impl_->records) {
    ColliderEntry* e = r.entry.get();
    if (!e) continue;
    e->collider->entry_ = nullptr;
    e->collider->physics_ = nullptr;
  }
  for (auto& [c, e] : impl_->parked) e->collider->physics_ = nullptr;
  for (auto& b : impl_->bodies) {
    b->rb->entry_ = nullptr;
    b->rb->physics_ = nullptr;
  }
}

void PhysicsWorld::physics_step(World&, float dt) {
  impl_->step(dt);
}

void PhysicsWorld::set_gravity(Vec3 g) {
  gravity_ = g;
  impl_->dynamics.setGravity(bt(g));
  for (auto& b : impl_->bodies)
    if (b->in_world && !b->gravity) b->body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::sync_transforms() {
  impl_->sync();
}

void PhysicsWorld::sync_every_collider() {
  impl_->sync(true);
}

std::size_t PhysicsWorld::collider_count() const {
  return impl_->records.size() - impl_->empty_slots;
}

void PhysicsWorld::add_collider(Collider& c) {
  if (c.entry_) return;
  std::unique_ptr<ColliderEntry> kept;
  if (auto it = impl_->parked.find(&c); it != impl_->parked.end()) {
    kept = std::move(it->second);
    impl_->parked.erase(it);
  }
  auto e = std::make_unique<ColliderEntry>();
  ColliderEntry& ref = *e;
  ref.collider = &c;
  ref.id = impl_->next_id++;
  ref.trigger = c.is_trigger;
  ref.layer = c.game_object().layer() & 31;
  c.describe(ref.desc);
  detail::place(c, ref.desc);
  ref.version = c.game_object().transform().version();
  c.entry_ = &ref;
  c.physics_ = this;
  ref.record = static_cast<std::uint32_t>(impl_->records.size());
  Impl::Record& record = impl_->records.emplace_back();
  record.collider = &c;
  record.transform = &c.game_object().transform();
  record.reader = Impl::reader_of(c);
  record.entry = std::move(e);
  Impl::remember(record);
  record.exact = Impl::fields_exact(record);
  impl_->watch(ref, record.reader);
  impl_->by_id[ref.id] = &ref;
  if (kept && kept->trigger == ref.trigger && ref.desc.same_dimensions(kept->desc)) {
    ref.shape = std::move(kept->shape);
    ref.mesh = std::move(kept->mesh);
    ref.proxy = std::move(kept->proxy);
    ref.proxy->setUserPointer(&ref);
  } else {
    if (kept) impl_->leave_triggers(*kept->proxy);
    impl_->build_shape(ref);
  }
  BodyEntry* body = impl_->find_body(c);
  impl_->attach(ref, body);
  impl_->add_objects(ref, !body && Impl::body_follows(c, ref.desc));
  if (body && !ref.trigger) impl_->rebuild_body(*body);
}

void PhysicsWorld::remove_collider(Collider& c, bool keep_proxy) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  auto& awaiting = impl_->awaiting;
  awaiting.erase(std::remove(awaiting.begin(), awaiting.end(), &c), awaiting.end());
  BodyEntry* body = e->body;
  bool solid = !e->trigger;
  keep_proxy = keep_proxy && e->proxy;
  impl_->detach(*e);
  if (keep_proxy)
    impl_->park(*e);
  else
    impl_->remove_objects(*e);
  // A body switched off in the same pass (a pooled copy put away: its
  // collider goes first) is taken out next; rebuilding it without this
  // solid first would put it back into the broadphase only to take it out.
  // Its shape stays alive in the bay until then.
  if (body && solid) {
    if (keep_proxy && !body->rb->is_active_and_enabled())
      body->leaving = true;
    else
      impl_->rebuild_body(*body);
  }
  // Its pairs of the last step stay listed: their exits name an id no
  // collider answers to, so they are passed over like any report of a
  // collider taken out.
  Impl::Record& r = impl_->record_of(*e);
  impl_->unwatch(*e, r.reader);
  impl_->by_id.erase(e->id);
  ++impl_->removals;
  c.entry_ = nullptr;
  // Its slot is left empty, to close up at the next sync: taking it out of
  // the middle of the lists would move every later record, once per pooled
  // round put away.
  r.collider = nullptr;
  r.transform = nullptr;
  std::unique_ptr<ColliderEntry> owned = std::move(r.entry);
  ++impl_->empty_slots;
  if (keep_proxy) impl_->parked[&c] = std::move(owned);
}

void PhysicsWorld::disable_collider(Collider& c) {
  remove_collider(c, true);
}

void PhysicsWorld::drop_parked(Collider& c) {
  auto it = impl_->parked.find(&c);
  if (it == impl_->parked.end()) return;
  impl_->leave_triggers(*it->second->proxy);
  impl_->parked.erase(it);
}

void PhysicsWorld::add_body(Rigidbody& rb) {
  if (rb.entry_) return;
  // Colliders set up since they were enabled (a centre, a size) shape the body.
  // Only those below it: a pooled round taken out many times a second must
  // not cost a pass over every collider of the world.
  const std::vector<Collider*> below = rb.game_object().get_all_in_children<Collider>();
  impl_->flipped.clear();
  for (Collider* c : below)
    if (c->entry_) impl_->sync_entry(*c->entry_);
  impl_->restart_flipped();
  auto b = std::make_unique<BodyEntry>();
  BodyEntry& ref = *b;
  ref.rb = &rb;
  ref.transform = &rb.game_object().transform();
  rb.entry_ = &ref;
  rb.physics_ = this;
  impl_->bodies.push_back(std::move(b));
  // Colliders below that were static (or on an outer body) now move with this one.
  std::vector<BodyEntry*> touched;
  for (Collider* c : below) {
    ColliderEntry* e = c->entry_;
    if (!e) continue;
    BodyEntry* want = impl_->find_body(*c);
    if (want == e->body) continue;
    if (!e->body) {
      // A static collider joining a body keeps its trigger-world proxy: pairs
      // of one body that the broadphase still holds are left out by the pass,
      // once its raised count of moves makes it set aside the answers it kept.
      impl_->remove_solid(*e);
      impl_->attach(*e, want);
      if (e->proxy) impl_->box_proxy(e->proxy.get());
      continue;
    }
    touched.push_back(e->body);
    impl_->remove_objects(*e);
    impl_->detach(*e);
    impl_->attach(*e, want);
    impl_->add_objects(*e);
  }
  impl_->rebuild_body(ref);
  for (BodyEntry* t : touched)
    if (t != &ref) impl_->rebuild_body(*t);
}

void PhysicsWorld::remove_body(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  impl_->release_hinges_of(*b);
  if (b->leaving) {
    // What the rebuild it was spared would have left.
    btVector3 lin = b->body->getLinearVelocity(), ang = b->body->getAngularVelocity();
    Impl::carried_velocity(rb.is_kinematic, rb.constraints, lin, ang);
    rb.velocity_ = vec(lin);
    rb.angular_velocity_ = vec(ang);
  } else {
    rb.velocity_ = vec(b->body->getLinearVelocity());
    rb.angular_velocity_ = vec(b->body->getAngularVelocity());
  }
  if (b->in_world) impl_->dynamics.removeRigidBody(b->body.get());
  b->in_world = false;
  rb.entry_ = nullptr;
  std::vector<ColliderEntry*> moved = b->attached;
  std::vector<BodyEntry*> touched;
  for (ColliderEntry* e : moved) {
    // A collider going out with the body (a pooled round put away) is switched
    // off next in the same pass: its proxy stays for the bay, since nothing
    // it could newly meet is left. One that stays on is put back afresh, so
    // the pairs the body kept it out of are asked for again.
    if (e->object().active_in_hierarchy())
      impl_->remove_objects(*e);
    else
      impl_->remove_solid(*e);
    impl_->detach(*e);
    BodyEntry* want = impl_->find_body(*e->collider);
    impl_->attach(*e, want);
    impl_->add_objects(*e);
    if (want) touched.push_back(want);
  }
  auto& v = impl_->bodies;
  v.erase(std::remove_if(v.begin(), v.end(), [b](const auto& p) { return p.get() == b; }), v.end());
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (BodyEntry* t : touched) impl_->rebuild_body(*t);
}

void PhysicsWorld::forget_serial(std::uint64_t serial) {
  auto it = impl_->ignore_count.find(serial);
  if (it == impl_->ignore_count.end()) return;
  for (auto p = impl_->ignored.begin(); p != impl_->ignored.end();) {
    if (p->first == serial || p->second == serial) {
      std::uint64_t other = p->first == serial ? p->second : p->first;
      if (--impl_->ignore_count[other] <= 0) impl_->ignore_count.erase(other);
      p = impl_->ignored.erase(p);
    } else {
      ++p;
    }
  }
  impl_->ignore_count.erase(serial);
}

void PhysicsWorld::ignore_collision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  if (!a.physics_) a.physics_ = this;
  if (!b.physics_) b.physics_ = this;
  std::pair<std::uint64_t, std::uint64_t> key = ordered(a.serial(), b.serial());
  bool has = impl_->ignored.count(key) != 0;
  if (has == ignore) return;
  if (ignore) {
    impl_->ignored.insert(key);
    ++impl_->ignore_count[key.first];
    ++impl_->ignore_count[key.second];
  } else {
    impl_->ignored.erase(key);
    for (std::uint64_t s : {key.first, key.second})
      if (--impl_->ignore_count[s] <= 0) impl_->ignore_count.erase(s);
  }
  // The solid filter is asked when a pair appears, so ask it again.
  if (a.entry_) impl_->readd(*a.entry_);
  if (b.entry_) impl_->readd(*b.entry_);
}

bool PhysicsWorld::is_ignoring(const Collider& a, const Collider& b) const {
  return impl_->is_ignored(a, b);
}

Rigidbody* PhysicsWorld::attached_body(const Collider& c) const {
  if (c.entry_) return c.entry_->body ? c.entry_->body->rb : nullptr;
  return nullptr;
}

// --- queries ----------------------------------------------------------------------------

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float max_dist, RaycastHit& hit,
                           std::uint32_t mask, QueryTriggers triggers) {
  impl_->query_sync();
  auto hits = impl_->ray(origin, dir, max_dist, mask, triggers, false);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float max_dist, std::uint32_t mask,
                           QueryTriggers triggers) {
  RaycastHit h;
  return raycast(origin, dir, max_dist, h, mask, triggers);
}

bool PhysicsWorld::linecast(Vec3 from, Vec3 to, RaycastHit& hit, std::uint32_t mask,
                            QueryTriggers triggers) {
  Vec3 d = to - from;
  float len = d.length();
  if (len <= 1e-9f) return false;
  return raycast(from, d, len, hit, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec3 origin, Vec3 dir, float max_dist,
                                                  std::uint32_t mask, QueryTriggers triggers,
                                                  const GameObject* caster) {
  impl_->query_sync();
  return impl_->ray(origin, dir, max_dist, mask, triggers, true,
                    caster ? &caster->transform() : nullptr);
}

PhysicsWorld::QueryScope::QueryScope(PhysicsWorld& physics) : physics_(physics) {
  ++physics_.impl_->query_scopes;
}

PhysicsWorld::QueryScope::~QueryScope() {
  if (--physics_.impl_->query_scopes == 0) physics_.impl_->scope_synced = false;
}

bool PhysicsWorld::sphere_cast(Vec3 origin, float radius, Vec3 dir, float max_dist, RaycastHit& hit,
                               std::uint32_t mask, QueryTriggers triggers,
                               const GameObject* caster) {
  impl_->query_sync();
  return impl_->sweep_sphere(origin, radius, dir, max_dist, hit, mask, triggers,
                             caster ? &caster->transform() : nullptr);
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(Vec3 center, float radius, std::uint32_t mask,
                                                    QueryTriggers triggers) {
  impl_->query_sync();
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  for (ColliderEntry* e : impl_->overlap(center, radius, mask, triggers))
    out.push_back(e->collider);
  return out;
}

bool PhysicsWorld::check_sphere(Vec3 center, float radius, std::uint32_t mask,
                                QueryTriggers triggers) {
  return !overlap_sphere(center, radius, mask, triggers).empty();
}

bool PhysicsWorld::controller_sweep(const CharacterController& cc, Vec3 from, Vec3 motion,
                                    RaycastHit& hit) {
  float len = motion.length();
  if (len <= 1e-7f) return false;
  ColliderEntry* self = cc.entry_;
  ShapeDesc d = self ? self->desc : detail::world_shape(cc);
  // Swept a hair thinner than it is, so resting on the ground is no overlap at the start.
  float r = std::max(1e-3f, d.world_radius - 0.002f);
  btCapsuleShape capsule(r, d.half_segment * 2);
  btTransform f(btQuaternion::getIdentity(), bt(from));
  btTransform t(btQuaternion::getIdentity(), bt(from + motion));
  int layer = cc.game_object().layer() & 31;
  // Start-overlaps are judged by the motion's direction, so no origin test.
  Impl::QueryRules rules{impl_.get(), 0, false, Vec3(kFarAway, kFarAway, kFarAway), -1};
  for (int i = 0; i < kLayerCount; ++i)
    if (layers_.collides(layer, i)) rules.mask |= 1u << i;
  struct ControllerSweep : Impl::SweepCallback {
    using SweepCallback::SweepCallback;
    const Impl* im = nullptr;
    const Collider* me = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool world) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      ColliderEntry* e = Impl::entry_of(r.m_hitCollisionObject, child);
      if (e && (im->is_ignored(*me, *e->collider) || (self && e->body && e->body == self->body)))
        return m_closestHitFraction;
      return SweepCallback::addSingleResult(r, world);
    }
  };
  ControllerSweep cb(rules, len);
  cb.self = self;
  cb.motion = motion;
  cb.im = impl_.get();
  cb.me = &cc;
  impl_->dynamics.convexSweepTest(&capsule, f, t, cb, 0.0f);
  if (!cb.has) return false;
  hit = cb.hit;
  return true;
}

// --- body state for Rigidbody -------------------------------------------------------------

Vec3 PhysicsWorld::body_velocity(const Rigidbody& rb, bool angular) const {
  const BodyEntry& b = *rb.entry_;
  return vec(angular ? b.body->getAngularVelocity() : b.body->getLinearVelocity());
}

void PhysicsWorld::set_body_velocity(Rigidbody& rb, Vec3 v, bool angular) {
  BodyEntry& b = *rb.entry_;
  if (impl_->body_config_changed(b)) impl_->rebuild_body(b);
  if (b.kinematic) return;
  if (angular)
    b.body->setAngularVelocity(bt(v) * b.body->getAngularFactor());
  else
    b.body->setLinearVelocity(bt(v) * b.body->getLinearFactor());
  if (v.sqr_length() > 0) b.body->activate(true);
}

void PhysicsWorld::push_body(Rigidbody& rb, Vec3 amount, ForceMode mode, bool torque,
                             const Vec3* at) {
  BodyEntry& b = *rb.entry_;
  // Fields assigned since the last step (a mass, the kinematic flag) count already.
  if (impl_->body_config_changed(b)) impl_->rebuild_body(b);
  if (b.kinematic || !b.in_world) return;
  btRigidBody& body = *b.body;
  float mass = std::max(rb.mass, 1e-4f);
  body.activate(true);
  btVector3 a = bt(amount);
  if (torque) {
    switch (mode) {
      case ForceMode::Force:
        body.applyTorque(a);
        break;
      case ForceMode::Impulse:
        body.applyTorqueImpulse(a);
        break;
      case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + a * body.getAngularFactor());
        break;
      case ForceMode::Acceleration:
        b.angular_acceleration += amount;
        break;
    }
    return;
  }
  btVector3 rel = at ? bt(*at) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
  switch (mode) {
    case ForceMode::Force:
      at ? body.applyForce(a, rel) : body.applyCentralForce(a);
      break;
    case ForceMode::Acceleration:
      at ? body.applyForce(a * mass, rel) : body.applyCentralForce(a * mass);
      break;
    case ForceMode::Impulse:
      at ? body.applyImpulse(a, rel) : body.applyCentralImpulse(a);
      break;
    case ForceMode::VelocityChange:
      at ? body.applyImpulse(a * mass, rel) : body.applyCentralImpulse(a * mass);
      break;
  }
}

void PhysicsWorld::set_body_awake(Rigidbody& rb, bool awake) {
  BodyEntry& b = *rb.entry_;
  if (b.kinematic) return;
  if (awake) {
    b.body->activate(true);
  } else {
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
  }
}

bool PhysicsWorld::body_sleeping(const Rigidbody& rb) const {
  const BodyEntry& b = *rb.entry_;
  return !b.kinematic && !b.body->isActive();
}

Vec3 PhysicsWorld::body_center_of_mass(const Rigidbody& rb) const {
  impl_->sync();
  return rb.game_object().transform().transform_point(rb.entry_->com);
}

Vec3 PhysicsWorld::body_inertia_tensor(const Rigidbody& rb) const {
  impl_->sync();
  const btVector3 inv = rb.entry_->body->getInvInertiaDiagLocal();
  auto invert = [](btScalar v) { return v > 0 ? 1 / v : 0; };
  return {invert(inv.x()), invert(inv.y()), invert(inv.z())};
}

void PhysicsWorld::add_hinge(HingeJoint& joint) {
  for (const Impl::Hinge& h : impl_->hinges)
    if (h.joint == &joint) return;
  impl_->hinges.push_back({&joint, nullptr, {}, nullptr});
}

void PhysicsWorld::remove_hinge(HingeJoint& joint) {
  auto& hs = impl_->hinges;
  for (auto it = hs.begin(); it != hs.end(); ++it)
    if (it->joint == &joint) {
      impl_->release(*it);
      hs.erase(it);
      return;
    }
}

float PhysicsWorld::hinge_angle(const HingeJoint& joint) const {
  for (const Impl::Hinge& h : impl_->hinges)
    if (h.joint == &joint && h.constraint)
      return static_cast<float>(h.constraint->getHingeAngle()) * 57.2957795f;
  return 0;
}

bool PhysicsWorld::hinge_holding(const HingeJoint& joint) const {
  for (const Impl::Hinge& h : impl_->hinges)
    if (h.joint == &joint) return h.constraint != nullptr;
  return false;
}

void PhysicsWorld::body_changed(Rigidbody& rb) {
  if (rb.entry_) impl_->rebuild_body(*rb.entry_);
}

}  // namespace engine
