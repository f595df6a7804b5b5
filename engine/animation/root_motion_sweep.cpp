#include "engine/animation/root_motion_sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Kept between the body and what it stops at, so the next frame's cast does
// not start touching the wall (a cast ignores what it overlaps at its start).
constexpr float kSkin = 0.02f;
constexpr int kMaxSkips = 8;

class Sweeper {
 public:
  Sweeper(PhysicsWorld& physics, const GameObject& mover, std::vector<RootMotionHit>* hits)
      : physics_(physics), mover_(mover), mask_(mask_for(physics, mover.layer())), hits_(hits) {}

  // Distance a sphere can travel from `origin` along `dir` (unit) before it
  // meets something that blocks, at most `max_dist`; the normal of what it met.
  float sphere(Vec3 origin, float radius, Vec3 dir, float max_dist, Vec3* normal) {
    float travelled = 0;
    for (int i = 0; i <= kMaxSkips; ++i) {
      RaycastHit hit;
      if (!physics_.sphere_cast(origin + dir * travelled, radius, dir, max_dist - travelled, hit,
                                mask_, QueryTriggers::Ignore, &mover_))
        return max_dist;
      note(hit);
      if (blocks(hit)) {
        if (normal) *normal = hit.normal;
        return travelled + hit.distance;
      }
      // Step just past the collider to skip: the next cast starts overlapping
      // it and so passes through it.
      travelled += hit.distance + 1e-3f;
      if (travelled >= max_dist) return max_dist;
    }
    return max_dist;
  }

  // Distance a ray travels before it meets something that blocks.
  float ray(Vec3 origin, Vec3 dir, float max_dist) {
    for (const RaycastHit& hit :
         physics_.raycast_all(origin, dir, max_dist, mask_, QueryTriggers::Ignore, &mover_)) {
      note(hit);
      if (blocks(hit)) return hit.distance;
    }
    return max_dist;
  }

 private:
  static std::uint32_t mask_for(PhysicsWorld& physics, int layer) {
    std::uint32_t mask = 0;
    for (int l = 0; l < kLayerCount; ++l)
      if (physics.layers().collides(layer, l)) mask |= 1u << l;
    return mask;
  }

  bool blocks(const RaycastHit& hit) const {
    Collider* c = hit.collider;
    if (!c || c->is_trigger || c->attached_rigidbody()) return false;
    return !c->game_object().transform().is_child_of(mover_.transform());
  }

  void note(const RaycastHit& hit) {
    Collider* c = hit.collider;
    if (!hits_ || !c || c->is_trigger ||
        c->game_object().transform().is_child_of(mover_.transform()))
      return;
    for (const RootMotionHit& h : *hits_)
      if (h.collider == c) return;
    hits_->push_back({c, hit.point, hit.normal});
  }

  PhysicsWorld& physics_;
  const GameObject& mover_;
  std::uint32_t mask_;
  std::vector<RootMotionHit>* hits_;
};

// How far the body's spheres, lined up along its height, travel sideways.
float sideways(Sweeper& s, Vec3 feet, Vec3 up, const RootMotionBody& b, Vec3 dir, float dist,
               Vec3* normal) {
  float low = b.step + b.radius;
  float high = std::max(low, b.height - b.radius);
  float best = dist + kSkin;
  for (float h : {low, high}) {
    Vec3 n;
    float d = s.sphere(feet + up * h, b.radius, dir, dist + kSkin, &n);
    if (d < best) {
      best = d;
      if (normal) *normal = n;
    }
    if (high == low) break;
  }
  return std::clamp(best - kSkin, 0.0f, dist);
}

}  // namespace

Vec3 sweep_root_motion(const GameObject& mover, Vec3 delta, const RootMotionBody& body,
                       std::vector<RootMotionHit>* hits) {
  PhysicsWorld* physics = mover.world().find_service<PhysicsWorld>();
  if (!physics || delta.sqr_length() <= 0) return delta;
  // Nothing moves between the casts below: one sync serves them all.
  PhysicsWorld::QueryScope scope(*physics);
  Sweeper sweeper(*physics, mover, hits);
  const Transform& t = mover.transform();
  const Vec3 up = t.up();
  Vec3 feet = t.position();
  Vec3 moved;

  // Along the body's height first: the head meets ceilings, the feet meet the floor.
  float climb = dot(delta, up);
  if (climb > 0) {
    float d = sweeper.sphere(feet + up * (body.height - body.radius), body.radius, up,
                             climb + kSkin, nullptr);
    climb = std::clamp(d - kSkin, 0.0f, climb);
  } else if (climb < 0) {
    float d = sweeper.ray(feet + up * body.step, -up, body.step - climb);
    climb = -std::clamp(d - body.step, 0.0f, -climb);
  }
  moved += up * climb;
  feet += up * climb;

  // Then across, sliding once along a wall met at a slant.
  Vec3 across = delta - up * dot(delta, up);
  for (int pass = 0; pass < 2 && across.sqr_length() > 1e-12f; ++pass) {
    float dist = across.length();
    Vec3 dir = across / dist;
    Vec3 normal;
    float d = sideways(sweeper, feet, up, body, dir, dist, &normal);
    moved += dir * d;
    feet += dir * d;
    if (d >= dist) break;
    Vec3 rest = dir * (dist - d);
    Vec3 flat = normal - up * dot(normal, up);
    if (flat.sqr_length() < 1e-8f) break;
    flat = flat.normalized();
    across = rest - flat * dot(rest, flat);
  }
  return moved;
}

}  // namespace engine
