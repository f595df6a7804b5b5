/*
 * Runs the turn as a routine that finishes through lerpCoBool: reaching the angle clears the flag,
 * and the next pass sets it back to true and ends, ready for another start.
 */
#include "player/rotate_cam.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/yaw_turn.h"

void RotateCam::StartCameraRotate(float angle) {
  start_routine(RotateCamera(angle));
}

engine::Routine RotateCam::RotateCamera(float angle) {
  co_await engine::end_of_frame();
  // Read once, before the first step; clearing lockBool later does not stop a turn under way.
  if (!lockBool) co_return;
  while (true) {
    if (!lerpCoBool) {
      lerpCoBool = true;
      co_return;
    }
    // Tested on each pass, since the camera may go away between frames.
    if (!CAM) co_return;
    engine::Vec3 e = CAM->transform().euler_angles();
    // A fixed fraction of the remaining angle per frame (the frame time).
    e.y = engine::mathf::lerp_angle(e.y, angle, world().time().delta_time());
    CAM->transform().set_euler_angles(e);
    if (player::yawReached(e.y, angle)) lerpCoBool = false;
    co_await engine::end_of_frame();
  }
}

void RotateCam::register_methods(engine::MethodTable<RotateCam>& m) {
  m.add("StartCameraRotate", &RotateCam::StartCameraRotate);
  m.add("RotateCamera", &RotateCam::RotateCamera);
}
