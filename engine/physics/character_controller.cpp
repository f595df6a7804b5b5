/*
 * Sweeps an upright capsule through the solid world and slides it along what it meets, in at most
 * four sweeps a move. `move` gathers its hits while sweeping, then places the transform, and only
 * after that calls the receivers, so a callback finds the new position, flags and velocity in
 * place. `simple_move` keeps a fall speed between calls and passes it through `move`, whose flags
 * decide when that speed is reset.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr int kMaxSlides = 4;
constexpr float kBackOff = 1e-3f;  // stop this short of a hit so the next sweep starts clear
}  // namespace

GameObject* ControllerColliderHit::game_object() const {
  return collider ? &collider->game_object() : nullptr;
}
Rigidbody* ControllerColliderHit::rigidbody() const {
  return collider ? collider->attached_rigidbody() : nullptr;
}

void CharacterController::describe(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeKind::Capsule;
  out.local_center = center;
  out.radius = radius;
  out.height = height;
  out.axis = 1;
}

void CharacterController::append_world_triangles(std::vector<Vec3>& verts,
                                                 std::vector<int>& tris) const {
  detail::append_triangles(detail::world_shape(*this), verts, tris);
}

int CharacterController::move(Vec3 motion) {
  // Cleared before the early returns, so a disabled controller or a motion below the minimum reads
  // as not grounded.
  flags_ = CollisionFlags::None;
  if (!is_active_and_enabled()) return flags_;
  float dt = world().time().delta_time();
  if (motion.length() < min_move_distance) {
    velocity_ = {};
    return flags_;
  }
  PhysicsWorld& physics = world().service<PhysicsWorld>();
  physics.sync_transforms();
  // The sweep follows the shape's position, which `center` sets off from the object's, so only the
  // difference is added to the transform at the end.
  Vec3 start = detail::world_shape(*this).position;
  Vec3 pos = start;
  Vec3 remaining = motion;
  // A normal's y is the cosine of the slope: at 45 degrees this is about 0.707, and a smaller y
  // means steeper ground.
  float wall = std::cos(slope_limit * kDeg2Rad);
  std::vector<ControllerColliderHit> hits;
  for (int i = 0; i < kMaxSlides && remaining.sqr_length() > 1e-10f; ++i) {
    RaycastHit hit;
    if (!physics.controller_sweep(*this, pos, remaining, hit)) {
      pos += remaining;
      break;
    }
    float len = remaining.length();
    Vec3 dir = remaining / len;
    // A hit nearer than the back-off gives no travel rather than a step backwards.
    float travel = std::max(0.0f, hit.distance - kBackOff);
    pos += dir * travel;
    Vec3 n = hit.normal;
    // These bounds do not depend on the slope limit: a 60 degree slope has y 0.5, so it sets Below
    // though it slides as a wall at the default limit.
    if (n.y > 0.1f)
      flags_ |= CollisionFlags::Below;
    else if (n.y < -0.1f)
      flags_ |= CollisionFlags::Above;
    else
      flags_ |= CollisionFlags::Sides;
    hits.push_back({this, hit.collider, hit.point, n, dir, len});
    // Slide along what was met; ground steeper than the slope limit is a wall,
    // and sliding along a wall never lifts the character.
    remaining = project_on_plane(dir * (len - travel), n);
    // Only a motion that did not ask to rise is held down; a jump against a wall keeps its lift.
    if (n.y < wall && remaining.y > 0 && motion.y <= 0) remaining.y = 0;
  }
  Vec3 delta = pos - start;
  Transform& t = transform();
  t.set_position(t.position() + delta);
  velocity_ = dt > 0 ? delta / dt : Vec3();

  for (const ControllerColliderHit& h : hits) {
    GameObject& g = game_object();
    // The size is read again each turn because a receiver may change the object's components.
    for (std::size_t i = 0; i < g.components().size(); ++i) {
      Component* c = g.components()[i].get();
      if (!c || !c->is_active_and_enabled()) continue;
      if (auto* r = dynamic_cast<ControllerHitReceiver*>(c)) r->on_controller_collider_hit(h);
    }
  }
  return flags_;
}

bool CharacterController::simple_move(Vec3 speed) {
  float dt = world().time().delta_time();
  float g = world().service<PhysicsWorld>().gravity().y;
  // With gravity -10 and a frame of 0.02 s, the first call gives -0.2 and a drop of 0.004, the
  // second -0.4 and 0.008. `speed.y` is not used.
  fall_speed_ += g * dt;
  move(Vec3(speed.x * dt, fall_speed_ * dt, speed.z * dt));
  if (is_grounded()) fall_speed_ = 0;
  return is_grounded();
}

}  // namespace engine
