/*
 * Moves the camera on each fixed step by a fraction of the way to the target's position plus
 * `offset`, and turns it towards the target by the same fraction. setCamAngle() rewrites the
 * offset that fixed_update() reads.
 */
#include "player/camera_second_option.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void CameraSecondOption::setCamAngle() {
  // Works from the current offset, so a second call turns the result of the first. From (2, 5,
  // -10), LEFT_RIGHT gives (-10, 5, 2) and RIGHT_LEFT (-10, 5, -2).
  const engine::Vec3 o = offset;
  switch (Constants::SelectedCamAngle) {
    case Constants::CAMERA_ANGLE::BACKWARD:
      offset = {-o.x, o.y, o.z};
      break;
    case Constants::CAMERA_ANGLE::LEFT_RIGHT:
      offset = {o.z, o.y, o.x};
      break;
    case Constants::CAMERA_ANGLE::RIGHT_LEFT:
      offset = {o.z, o.y, -o.x};
      break;
    case Constants::CAMERA_ANGLE::DEFAULT:
    case Constants::CAMERA_ANGLE::FORWARD:
      break;
  }
}

void CameraSecondOption::fixed_update() {
  if (!target) return;
  const float fraction = world().time().fixed_delta_time() * speed;
  engine::Transform& self = transform();
  const engine::Vec3 goal = target->transform().position() + offset;
  self.set_position(engine::lerp(self.position(), goal, engine::mathf::clamp01(fraction)));
  // Without `temp` the goal is the present rotation, so the slerp changes nothing.
  engine::Quat look = self.rotation();
  if (temp) {
    temp->transform().set_position(self.position());
    temp->transform().look_at(target->transform().position());
    look = temp->transform().rotation();
  }
  self.set_rotation(engine::slerp(self.rotation(), look, engine::mathf::clamp01(fraction)));
}

void CameraSecondOption::register_methods(engine::MethodTable<CameraSecondOption>& m) {
  m.add("setCamAngle", &CameraSecondOption::setCamAngle);
}
