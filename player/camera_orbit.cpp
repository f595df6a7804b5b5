/*
 * Keeps yaw and pitch in degrees and rebuilds rotation and position from them each frame. start
 * seeds them from the transform; late_update changes them from the input, limits the pitch, eases
 * the distance and places the camera that far behind the target.
 */
#include "player/camera_orbit.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

float CameraOrbit::ClampAngle(float angle, float min, float max) {
  // Takes off one turn at most: -370 becomes -10 before the clamp.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::mathf::clamp(angle, min, max);
}

void CameraOrbit::start() {
  // Pitch as a signed angle, so a camera looking slightly up starts inside the limits.
  const engine::Vec3 e = transform().euler_angles();
  xDeg = e.y;
  // A pitch of 350 is read as -10.
  yDeg = e.x > 180 ? e.x - 360 : e.x;
  currentDistance = desiredDistance = correctedDistance = distance;
}

void CameraOrbit::late_update() {
  engine::GameObject* t = target.get();
  if (!t) return;
  const engine::Input& input = world().service<engine::Input>();
  const float dt = world().time().delta_time();
  if (input.get_mouse_button(0)) {
    // Leaves the whole update, so zoom and following pause as well.
    if (input.is_pointer_over_ui()) return;
    xDeg += input.get_axis("Mouse X") * xSpeed * 0.02f;
    yDeg -= input.get_axis("Mouse Y") * ySpeed * 0.02f;
  } else if (input.get_axis("Vertical") != 0 || input.get_axis("Horizontal") != 0) {
    xDeg = engine::mathf::lerp_angle(transform().euler_angles().y, t->transform().euler_angles().y,
                                     rotationDampening * dt);
  }
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  const engine::Quat rotation = engine::Quat::euler(yDeg, xDeg, 0);

  // At distance 10, a wheel value of 0.1, 0.02 s and a rate of 40 take off 0.8, giving 9.2.
  desiredDistance -= input.get_axis("Mouse ScrollWheel") * dt * static_cast<float>(zoomRate) *
                     std::fabs(desiredDistance);
  desiredDistance = engine::mathf::clamp(desiredDistance, minDistance, maxDistance);
  correctedDistance = desiredDistance;
  currentDistance = engine::mathf::clamp(
      engine::mathf::lerp(currentDistance, correctedDistance, dt * zoomDampening), minDistance,
      maxDistance);

  transform().set_rotation(rotation);
  transform().set_position(t->transform().position() -
                           rotation * engine::Vec3::forward() * currentDistance +
                           engine::Vec3(0, targetHeight, 0));
}
