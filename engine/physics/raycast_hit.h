// What a ray or sphere cast reports about the collider it met.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Whether a query meets trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;

  GameObject* game_object() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
