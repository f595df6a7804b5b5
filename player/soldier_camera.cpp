/*
 * Each update eases the field of view, lets one input method change the angles x and y, writes
 * them as the rotation and only then casts the view ray, so the log matches the new direction.
 * Desktop and touch input share turn for the angles and differ in how they toggle aim.
 */
#include "player/soldier_camera.h"

#include <charconv>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// The shortest text that reads back as the same number, as the log shows it.
std::string number(float v) {
  // Ample for the shortest form of a float, so the conversion result needs no check.
  char buf[32];
  return {buf, std::to_chars(buf, buf + sizeof buf, v).ptr};
}

}  // namespace

// Takes off at most one full turn before limiting: 370 becomes 10, while 725 becomes 365 and is
// then cut to max.
float SoldierCamera1::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::mathf::clamp(angle, min, max);
}

void SoldierCamera1::update() {
  // At lerpSpeed 8 and a frame of 0.02 seconds, 16 percent of the gap closes: from 50 towards 20
  // the first step gives 45.2.
  if (auto* c = game_object().get<engine::Camera>())
    c->field_of_view =
        engine::mathf::lerp(c->field_of_view, static_cast<float>(aim ? zoomFOV : normalFOV),
                            world().time().delta_time() * lerpSpeed);
  if (isMobile)
    GetInputTouch();
  else
    GetInput();
  // y is the pitch and x the yaw, named after the pointer axes that drive them.
  transform().set_rotation(engine::Quat::euler(y, x, 0));
  HitTarget();
}

void SoldierCamera1::turn() {
  const engine::Input& input = world().service<engine::Input>();
  const engine::Vec2 s = aim ? aimSpeed : speed;
  const float dt = world().time().delta_time();
  // The cap applies to the speed before time scaling: 135 * 1 is held at 100, which over 0.02
  // seconds turns 2 degrees.
  x += engine::mathf::clamp(s.x * input.get_axis("Mouse X"), -maxSpeed.x, maxSpeed.x) * dt;
  y -= engine::mathf::clamp(s.y * input.get_axis("Mouse Y"), -maxSpeed.y, maxSpeed.y) * dt;
  y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  x = ClampAngle(x, static_cast<float>(xMinLimit), static_cast<float>(xMaxLimit));
}

void SoldierCamera1::GetInput() {
  if (world().service<engine::Input>().get_button_down("Fire1")) aim = !aim;
  turn();
}

void SoldierCamera1::GetInputTouch() {
  const engine::Input& input = world().service<engine::Input>();
  const float now = static_cast<float>(world().time().time());
  for (const engine::Touch& t : input.touches()) {
    if (t.phase == engine::TouchPhase::Began) singleClickdetact = now;
    // A touch lifted within 0.3 seconds of the latest touch start is a tap; longer ones leave aim
    // alone.
    if (t.phase == engine::TouchPhase::Ended && now - singleClickdetact < 0.3f) aim = !aim;
    if (t.phase == engine::TouchPhase::Moved) {
      turn();
      world().log().info("x position : " + number(x) + "   y position : " + number(y));
    }
  }
}

void SoldierCamera1::HitTarget() {
  auto* c = game_object().get<engine::Camera>();
  if (!c) return;
  // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the centre at any resolution.
  engine::Ray ray = c->viewport_point_to_ray({0.5f, 0.5f, 0});
  engine::RaycastHit hit;
  if (world().service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, 1e9f, hit) &&
      hit.game_object())
    world().log().info("I'm looking at " + hit.game_object()->name());
  else
    world().log().info("I'm looking at nothing!");
}
