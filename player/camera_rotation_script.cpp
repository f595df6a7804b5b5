/*
 * Eases the local yaw of the tagged pivot towards an angle, one step at each end of frame.
 * Rotate() sets the flag that turnPivot() runs on; reaching the angle clears it, and the next pass
 * sets it again and ends the routine.
 */
#include "player/camera_rotation_script.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/yaw_turn.h"

void CameraRotationScript::Rotate(float angle, float time) {
  lockBool = lerpCoBool = true;
  start_routine(turnPivot(angle, time));
}

engine::Routine CameraRotationScript::turnPivot(float angle, float time) {
  engine::Ref<engine::GameObject> pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  while (true) {
    co_await engine::end_of_frame();
    if (!lerpCoBool) {
      lerpCoBool = true;
      co_return;
    }
    if (!pivot) co_return;
    engine::Vec3 e = pivot->transform().local_euler_angles();
    // Not scaled by the frame time: the caller's factor is the step.
    e.y = engine::mathf::lerp_angle(e.y, angle, time);
    pivot->transform().set_local_euler_angles(e);
    // With `time` at 1 the first step lands on the angle.
    if (player::yawReached(e.y, angle)) lerpCoBool = false;
  }
}

void CameraRotationScript::register_methods(engine::MethodTable<CameraRotationScript>& m) {
  m.add("Test", &CameraRotationScript::Test);
}
