/*
 * Runs a timed escape in which the car's drive and the jet's arrival go on side by side.
 * startEscape sets the car rolling and schedules LandJet and the win; touching an object tagged
 * "jet" then ends the drive and hangs the car under the jet. The win depends on its timer alone,
 * not on the lift.
 */
#include "level_content/f8_escape.h"

#include "engine/audio/audio_source.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

void F8Escape::update() {
  if (level_ending::goal_reached(hintTarget)) startEscape();
  // A fixed step a frame, as the drive was tuned.
  if (allowCarToMove) transform().translate(transform().right() * carSpeed, engine::Space::World);
}

void F8Escape::startEscape() {
  // Update asks again on each frame the goal counts as reached; a refusal here leaves the scene as
  // it is.
  if (!level_ending::hold(world())) return;
  level_ending::show(player, false);
  level_ending::show(playerCam, false);
  level_ending::show(CarCam, true);
  allowCarToMove = true;
  if (engine::AudioSource* sound = carSFX.get()) sound->play();
  invoke("LandJet", 0.5f);
  invoke("ShowLevelComplete", 10);
}

void F8Escape::LandJet() {
  if (engine::AudioSource* sound = jetSFX.get()) sound->play();
  if (engine::CameraPathAnimator* path = JetPath.get()) path->game_object().set_active(true);
  // The hook waits another second, so it starts growing about 1.5 s into the escape.
  start_routine(growHook());
}

engine::Routine F8Escape::growHook() {
  co_await engine::wait_seconds(1);
  for (;;) {
    co_await engine::end_of_frame();
    engine::GameObject* hook = hookScale.get();
    if (!hook) co_return;
    engine::Vec3 scale = hook->transform().local_scale();
    if (scale.y > 10) co_return;
    // Growth is per frame: from a height of 1 it takes 53 steps to pass 10, a little under a
    // second at 60 frames a second.
    scale.y += 0.17f;
    hook->transform().set_local_scale(scale);
  }
}

void F8Escape::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("jet")) invoke("LiftCarWithJet", 0.1f);
}

void F8Escape::LiftCarWithJet() {
  // Stops the drive in update, which would otherwise go on pushing the car while it hangs from the
  // jet.
  allowCarToMove = false;
  if (engine::GameObject* j = jet.get()) transform().set_parent(&j->transform(), true);
  start_routine(lifted());
}

engine::Routine F8Escape::lifted() {
  co_await engine::wait_seconds(2);
}

void F8Escape::ShowLevelComplete() {
  level_ending::declare_win(world(), nullptr);
}
