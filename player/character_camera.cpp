/*
 * Places an orbit camera around the character in late update, from an angle, a height and a
 * smoothed distance driven by the mouse. The position is set first, then the view is aimed at the
 * character, and last a sight-line ray may pull the camera in front of an obstacle.
 */
#include "player/character_camera.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

using engine::mathf::smooth_damp;

// Gives back the direction lost when the mouse input is squared; squaring softens small movements,
// so 0.5 counts as 0.25.
float sign(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void CharacterCamera::start() {
  // Starts the zoom at rest instead of drifting towards another distance.
  targetDistance = currentDistance;
}

void CharacterCamera::late_update() {
  engine::GameObject* c = character.get();
  if (!c) return;
  const engine::Input& input = world().service<engine::Input>();
  const float dt = world().time().delta_time();
  // Keeps the angle from -180 up to but not including 180: 190 becomes -170, and -190 becomes 170.
  angle = std::fmod(angle + 180, 360.0f);
  if (angle < 0) angle += 360;
  angle -= 180;

  const float my = input.get_axis("Mouse Y");
  height -= 0.05f * mouseSensitivity * my * my * sign(my);
  // The limits inset by `buffer` are soft and ease the height back; the clamp further down is the
  // hard stop.
  if (height < buffer - 5) height = smooth_damp(height, buffer - 5, heightVelocity_, 0.1f, dt);
  targetDistance = engine::mathf::clamp(
      targetDistance - input.get_axis("Mouse ScrollWheel") * mouseSensitivity, 3.0f, 10.0f);
  currentDistance = smooth_damp(currentDistance, targetDistance, distanceVelocity_, 0.2f, dt);
  if (height > 12 - buffer) height = smooth_damp(height, 12 - buffer, heightVelocity_, 0.1f, dt);
  height = engine::mathf::clamp(height, -5.0f, 12.0f);

  // A higher camera moves closer horizontally: distance 6 at height 5 gives a radius of 5. The
  // floor of 0.1 keeps it off the vertical axis.
  const float d = std::max(0.1f, currentDistance - 0.2f * height);
  const engine::Vec3 base = c->transform().position();
  const float rad = angle * engine::kDeg2Rad;
  transform().set_position(base + engine::Vec3(d * std::cos(rad), height, d * std::sin(rad)));

  const engine::Vec3 lookAt = c->transform().transform_point(lookAtOffset);
  engine::Vec3 centre;
  // Follows the sway of the animated body relative to the root, smoothed; without an animator it
  // eases to zero.
  if (auto* anim = c->get<engine::Animator>()) centre = anim->body_position() - base;
  smoothLookAtCenter = {smooth_damp(smoothLookAtCenter.x, centre.x, centerVelocity_.x, 0.3f, dt),
                        smooth_damp(smoothLookAtCenter.y, centre.y, centerVelocity_.y, 0.3f, dt),
                        smooth_damp(smoothLookAtCenter.z, centre.z, centerVelocity_.z, 0.3f, dt)};
  transform().look_at(lookAt + smoothLookAtCenter);

  const float mx = input.get_axis("Mouse X");
  // Runs after the position is set, so this turn shows in the next frame.
  angle -= mouseSensitivity * mx * mx * sign(mx);

  const engine::Vec3 toCam = transform().position() - lookAt;
  const float len = toCam.length();
  if (len <= 0) return;
  // The nearest thing in between decides: a wall pulls the camera in, a water surface does not.
  // Water volumes are triggers, so the sight line asks for triggers to see them at all.
  engine::RaycastHit h;
  if (!world().service<engine::PhysicsWorld>().raycast(lookAt, toCam / len, len, h,
                                                       engine::kDefaultRaycastLayers,
                                                       engine::QueryTriggers::Collide))
    return;
  engine::GameObject* g = h.game_object();
  if (!g || g == c || g->transform().is_child_of(c->transform()) || g->compare_tag("Water")) return;
  // Moves slightly towards the view direction so the camera does not sit in the surface itself.
  transform().set_position(h.point + transform().forward() * 0.1f);
}
