// Clips root motion against static geometry (used by Animator).
#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct RootMotionBody {
  float radius = 0.3f;
  float height = 1.8f;
  float step = 0.3f;
};

// The part of `delta` that `mover`'s body can travel: it stops short of solid
// static colliders (no rigid body, not a trigger, on a layer the mover's layer
// collides with) and slides along walls it meets at a slant. The mover's own
// colliders and those of its children never stop it. Without a physics world
// the move is not clipped.
Vec3 sweep_root_motion(const GameObject& mover, Vec3 delta, const RootMotionBody& body);

}  // namespace engine
