#include "player/character_controller_physics_push.h"

#include "engine/physics/rigidbody.h"

namespace {
constexpr float kFallingOnto = -0.3f;  // a move steeper down than this lands on the object
}  // namespace

void CharacterControllerPhysicsPush::on_controller_collider_hit(
    const engine::ControllerColliderHit& hit) {
  engine::Rigidbody* body = hit.rigidbody();
  if (!body || body->is_kinematic) return;
  if (hit.move_direction.y < kFallingOnto) return;
  const engine::Vec3 across{hit.move_direction.x, 0, hit.move_direction.z};
  body->set_velocity(across * pushPower);
}
