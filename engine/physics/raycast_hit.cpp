/*
 * Looks up the object and the attached body behind a hit, both through its collider; null without
 * one.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

GameObject* RaycastHit::game_object() const {
  return collider ? &collider->game_object() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attached_rigidbody() : nullptr;
}

}  // namespace engine
