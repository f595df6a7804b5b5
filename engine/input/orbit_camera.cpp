/*
 * Each update turns the camera's local offset into yaw, pitch and distance, adds the stick's
 * movement to the angles and writes the offset back. No angle is kept between frames: the
 * transform is the only state, so a position set elsewhere is picked up by the next update.
 */
#include "engine/input/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void OrbitCamera::update() {
  Transform* parent = transform().parent();
  if (!parent) return;
  StickState s = world().service<Input>().stick(stick_name);
  if (!s.pressed || (s.value.x == 0 && s.value.y == 0)) return;
  const float dt = world().time().delta_time();
  // Where the camera sits around its parent, in the parent's frame.
  Vec3 offset = transform().local_position();
  const float distance = offset.length();
  if (distance < 1e-5f) return;
  // Yaw runs from +z towards +x, so an offset of (1, 0, 0) gives 90 degrees.
  float yaw = std::atan2(offset.x, offset.z) / kDegToRad;
  // Rounding can push the ratio just past 1, where asin gives NaN.
  float pitch = std::asin(std::clamp(offset.y / distance, -1.0f, 1.0f)) / kDegToRad;
  yaw += s.value.x * yaw_speed * dt;
  pitch = std::clamp(pitch + s.value.y * pitch_speed * dt, min_pitch, max_pitch);
  const float cp = std::cos(pitch * kDegToRad);
  offset = Vec3(std::sin(yaw * kDegToRad) * cp, std::sin(pitch * kDegToRad),
                std::cos(yaw * kDegToRad) * cp) *
           distance;
  transform().set_local_position(offset);
  transform().set_local_rotation(Quat::look_rotation(offset * -1.0f));
}

}  // namespace engine
