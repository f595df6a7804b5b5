/*
 * Turns a camera by touch: GetInputTouch adds mouse axis motion to the two angles for each moving
 * finger inside a band of the screen, then sets the rotation. The angles from start reach the
 * transform only with the first such touch.
 */
#include "player/camera_rotation.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

void CameraRotation::start() {
  isBtnClicked = false;
  rotationFactor = 0;
  x = 90;
  y = SmoothFollow::localHeight * 0.5f;
}

float CameraRotation::ClampAngle(float angle, float min, float max) {
  // The remainder keeps its sign, so -370 becomes -10 before the clamp.
  return engine::mathf::clamp(std::fmod(angle, 360.0f), min, max);
}

void CameraRotation::GetInputTouch() {
  const auto& input = world().service<engine::Input>();
  const auto& screen = world().service<engine::Screen>();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  const float dt = world().time().delta_time();
  for (const engine::Touch& t : input.touches()) {
    if (t.phase != engine::TouchPhase::Moved) continue;
    // On a 600 by 600 screen the band runs from 200 to 400 across and from 300 to 550 in y.
    const bool inBand = t.position.x > w * 2 / 6 && t.position.x < w * 4 / 6 &&
                        t.position.y > h * 3 / 6 && t.position.y < h * 5.5f / 6;
    if (!inBand) continue;
    x += engine::mathf::clamp(speed.x * input.get_axis("Mouse X"), -maxSpeed.x, maxSpeed.x) * dt *
         0.5f;
    y += engine::mathf::clamp(speed.y * input.get_axis("Mouse Y"), -maxSpeed.y, maxSpeed.y) * dt *
         -0.4f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    transform().set_rotation(engine::Quat::euler(y, x, 0));
  }
}

void CameraRotation::register_methods(engine::MethodTable<CameraRotation>& m) {
  m.add("GetInputTouch", &CameraRotation::GetInputTouch);
}
