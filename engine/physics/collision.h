// A solid contact as the components of one side see it: `collider` and the
// rest name the other side.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // points from the other collider towards this one
  float separation = 0;
  Collider* this_collider = nullptr;
  Collider* other_collider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;
  GameObject* game_object = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ContactPoint> contacts;
  Vec3 relative_velocity;  // the other side's velocity minus this side's
};

}  // namespace engine
