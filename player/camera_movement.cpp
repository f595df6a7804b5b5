/*
 * Follows a player at an offset that awake measures once, so the placement in the scene sets
 * distance and direction. Each fixed_update lets ViewingPosCheck pick the first acceptable check
 * point, then eases position and rotation towards it. If none passes, newPos keeps the last
 * choice.
 */
#include "player/camera_movement.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// The object a ray from `from` towards the player meets within `length`, or none.
engine::GameObject* first_in_view(engine::World& world, engine::Vec3 from, engine::Vec3 to,
                                  float length) {
  const engine::Vec3 d = to - from;
  // Equal points give no direction for the ray.
  if (d.sqr_length() == 0) return nullptr;
  engine::RaycastHit hit;
  if (!world.service<engine::PhysicsWorld>().raycast(from, d.normalized(), length, hit))
    return nullptr;
  return hit.game_object();
}

}  // namespace

void CameraMovement::awake() {
  if (engine::GameObject* p = player.get()) {
    relCameraPos = transform().position() - p->transform().position();
    relCameraPosMag = relCameraPos.length();
  }
}

// Needs a player, which fixed_update has checked before the call.
bool CameraMovement::ViewingPosCheck(engine::Vec3 checkPos) {
  engine::GameObject* p = player.get();
  engine::GameObject* seen =
      first_in_view(world(), checkPos, p->transform().position(), relCameraPosMag);
  return !seen || seen == p;
}

bool cam_mov::ViewingPosCheck(engine::Vec3 checkPos) {
  engine::GameObject* p = player.get();
  return first_in_view(world(), checkPos, p->transform().position(), relCameraPosMag) == p;
}

void CameraMovement::fixed_update() {
  engine::GameObject* p = player.get();
  if (!p) return;
  const engine::Vec3 target = p->transform().position();
  const engine::Vec3 standard = target + relCameraPos;
  const engine::Vec3 above = target + engine::Vec3::up() * relCameraPosMag;
  for (float f : checkFractions()) {
    // With an offset of (0, 3, -4) the length is 5, so a fraction of 0.5 tests the offset (0, 4,
    // -2).
    const engine::Vec3 check = engine::lerp(standard, above, f);
    if (ViewingPosCheck(check)) {
      newPos = check;
      break;
    }
  }
  // A smooth of 1.5 and a step of 0.02 s give 0.03, or 3 % of the way.
  const float t = engine::mathf::clamp01(smooth * world().time().fixed_delta_time());
  transform().set_position(engine::lerp(transform().position(), newPos, t));
  const engine::Vec3 look = target - transform().position();
  if (look.sqr_length() > 0)
    transform().set_rotation(
        engine::slerp(transform().rotation(), engine::Quat::look_rotation(look), t));
}
