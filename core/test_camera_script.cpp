/*
 * Runs a coroutine from start that polls a flag, then plays the animator once and ends.
 */
#include "core/test_camera_script.h"

#include "engine/kits/camera_path_animator.h"
#include "engine/scene/world.h"

void testCameraScript::start() {
  start_routine(WaitForStart());
}

engine::Routine testCameraScript::WaitForStart() {
  co_await engine::wait_seconds(1);
  while (!startCameraBtn) co_await engine::wait_seconds(0.1);
  // Resolved only after the wait, so an empty reference skips playback.
  if (engine::CameraPathAnimator* a = animator.get()) a->play();
}

void testCameraScript::TestEvent() {
  world().log().error("Test Event");
}
