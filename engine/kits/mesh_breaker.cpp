/*
 * Exploding disables the object's renderers and fills a list with fragments that leave its
 * position at random velocities; update moves them until the list is empty. The exploded flag
 * outlasts the fragments, so the object stays broken until reset() is called.
 */
#include "engine/kits/mesh_breaker.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void MeshBreaker::Explode() {
  if (exploded_) return;
  exploded_ = true;
  for (Renderer* r : game_object().get_all<Renderer>()) r->set_enabled(false);
  Random& rng = world().random();
  const Vec3 centre = transform().position();
  fragments_.clear();
  for (int i = 0; i < fragment_count; ++i) {
    // Upward half of a sphere, so fragments leave the ground rather than sink.
    Vec3 dir{rng.range(-1.0f, 1.0f), rng.range(0.2f, 1.0f), rng.range(-1.0f, 1.0f)};
    float speed = rng.range(min_speed, max_speed);
    // The upward part is at least 0.2, so the direction has a length to normalise.
    fragments_.push_back({centre, dir.normalized() * speed, 0});
  }
}

void MeshBreaker::reset() {
  exploded_ = false;
  fragments_.clear();
  for (Renderer* r : game_object().get_all<Renderer>()) r->set_enabled(true);
}

void MeshBreaker::update() {
  if (fragments_.empty()) return;
  const float dt = world().time().delta_time();
  for (Fragment& p : fragments_) {
    // Velocity changes first: with gravity 9.81 and a step of 0.1, a fragment at rest drops
    // 0.0981.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(fragments_, [&](const Fragment& p) { return p.age >= fragment_lifetime; });
}

}  // namespace engine
