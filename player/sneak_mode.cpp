/*
 * ModeChange flips between sneaking and normal, taking the animator's SneakMode value as the
 * current state and bringing the shared flag, the controller and the footstep volumes into line
 * with it. ChangeToSneak and ChangeToIdle are separate ramps that touch only the animator value.
 */
#include "player/sneak_mode.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "player/controller_3d_example.h"

namespace {
constexpr float kSneakFootstepVolume = 0.5f;
constexpr float kRampStep = 0.05f;
}  // namespace

void SneakMode::ModeChange() {
  auto* controller = game_object().get<Controller3DExample>();
  float current = playerAnim ? playerAnim->get_float("SneakMode") : 0;
  // Any non-zero value counts as sneaking, including one part way through a ramp.
  if (current != 0) {
    Constants::sneakMode = 0;
    if (playerAnim) playerAnim->set_float("SneakMode", 0);
    if (controller) controller->ifSneakMode = false;
    if (rightFootAudio) rightFootAudio->volume = static_cast<float>(rightPrev);
    if (leftFootAudio) leftFootAudio->volume = static_cast<float>(leftPrev);
    return;
  }
  // A non-zero value already in the shared flag is kept.
  if (Constants::sneakMode == 0) Constants::sneakMode = 1;
  if (playerAnim) playerAnim->set_float("SneakMode", 1);
  if (controller) controller->ifSneakMode = true;
  if (rightFootAudio) {
    // Must be saved before the line below overwrites it, as leaving restores from here.
    rightPrev = rightFootAudio->volume;
    rightFootAudio->volume = kSneakFootstepVolume;
  }
  if (leftFootAudio) {
    leftPrev = leftFootAudio->volume;
    leftFootAudio->volume = kSneakFootstepVolume;
  }
}

engine::Routine SneakMode::ChangeToSneak() {
  float v = 0;
  // Steps by 0.05 per frame and ends a little above 0.9, not at 1. The animator is tested each
  // round because it may go away between frames.
  while (playerAnim && v <= 0.9f) {
    v += kRampStep;
    playerAnim->set_float("SneakMode", v);
    co_await engine::end_of_frame();
  }
}

engine::Routine SneakMode::ChangeToIdle() {
  float v = 1;
  while (playerAnim && v > 0.1f) {
    v -= kRampStep;
    playerAnim->set_float("SneakMode", v);
    co_await engine::end_of_frame();
  }
  // The ramp stops near 0.1; the exact 0 matters because ModeChange would take a remainder for
  // sneaking.
  if (playerAnim) playerAnim->set_float("SneakMode", 0);
}

void SneakMode::register_methods(engine::MethodTable<SneakMode>& m) {
  m.add("ModeChange", &SneakMode::ModeChange);
  m.add("ChangeToSneak", &SneakMode::ChangeToSneak);
  m.add("ChangeToIdle", &SneakMode::ChangeToIdle);
}
