/*
 * Polls the goal counter each frame and, once level_ending grants the hold, swaps the cameras and
 * starts the car. Two flags stage the motion in update: burnOut spins the wheels at once, and
 * isAllowToMove, raised by DelayMove a second later, lets the car go.
 */
#include "level_content/escape_from.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

void EscapeFrom::update() {
  if (level_ending::goal_reached(hintTarget)) driveOff();
  if (isAllowToMove) {
    engine::GameObject* c = car.get();
    engine::GameObject* to = carTarget.get();
    if (c && to) {
      // A share of the distance left, not a fixed speed: at 60 frames a second it is 1/300 a
      // frame, so the car slows as it nears the target.
      const float t = world().time().delta_time() / 5;
      c->transform().set_position(
          engine::lerp(c->transform().position(), to->transform().position(), t));
    }
  }
  if (burnOut) {
    // A fixed turn a frame, as the wheels were tuned.
    for (const auto& wheel : wheels)
      if (engine::GameObject* w = wheel.get()) w->transform().rotate({2, 0, 0});
  }
}

void EscapeFrom::driveOff() {
  // Called on each frame the goal counts as reached, so nothing may start before hold agrees.
  if (!level_ending::hold(world())) return;
  level_ending::show(EscapeCam, true);
  level_ending::show(Cam, false);
  level_ending::show(player, false);
  if (engine::AudioSource* sound = carSound.get()) sound->play();
  burnOut = true;
  invoke("DelayMove", 1);
  invoke("ShowVictory", 1.5f);
}

void EscapeFrom::ShowVictory() {
  level_ending::declare_win(world(), nullptr);
}
