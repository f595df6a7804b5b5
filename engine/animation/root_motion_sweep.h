// Clips root motion against static geometry (used by Animator).
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;

// Something the body met on its way: a wall that stopped it, or a loose
// object with a body of its own that it does not stop at (it is reported so
// that the mover can push it).
struct RootMotionHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
};

struct RootMotionBody {
  float radius = 0.3f;
  float height = 1.8f;
  float step = 0.3f;
};

// The part of `delta` that `mover`'s body can travel: it stops short of solid
// static colliders (no rigid body, not a trigger, on a layer the mover's layer
// collides with) and slides along walls it meets at a slant. The mover's own
// colliders and those of its children never stop it. Without a physics world
// the move is not clipped. Each collider met is added to `hits` once.
Vec3 sweep_root_motion(const GameObject& mover, Vec3 delta, const RootMotionBody& body,
                       std::vector<RootMotionHit>* hits = nullptr);

}  // namespace engine
