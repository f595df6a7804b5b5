/*
 * Plays the opening flight as one coroutine, then hands the view to SmoothFollow. That component
 * is switched off first, so that it does not compete with the tweens for the transform. Each step
 * runs its tweens and its typed caption side by side, and the next step waits for both.
 */
#include "modes/tank/camera_intro_animation_controller.h"

#include "core/constants.h"
#include "engine/kits/screen_fader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "player/smooth_follow.h"

void CameraIntroAnimationController::start() {
  for (const auto& o : UI)
    if (o) o->set_active(false);
  if (auto* follow = game_object().get<SmoothFollow>()) follow->set_enabled(false);
  transform().set_local_position(startingPosition);
  transform().set_local_euler_angles(startingRotation);
  start_routine(fly());
}

void CameraIntroAnimationController::caption(const std::string& text) {
  if (textmesh) textmesh->text = text;
}

engine::Routine CameraIntroAnimationController::fly() {
  flying_ = true;
  Constants::isBackButtonDisabled = true;
  for (const AnimationSources& step : animationData) {
    // The tweens last as long as the typing and the reading pause together: time 2 and
    // delayForText 1 give a move of 3 s.
    const float span = step.time + step.delayForText;
    engine::TweenHandle move, turn;
    if (step.animatePosition)
      move = engine::Tweens::move_local(game_object(), step.localPosition, span)
                 .set_ease(step.tweenType);
    // The turn is added to the angles held when the step begins, so deltas of 10 and 20 end at 30,
    // whereas localPosition is an absolute place.
    if (step.animateRotation)
      turn = engine::Tweens::rotate_local(
                 game_object(), transform().local_euler_angles() + step.rotataionDelta, span)
                 .set_ease(step.tweenTypeRotation);
    if (step.message.empty()) {
      caption({});
    } else {
      const std::size_t n = step.message.size();
      // Spreads the typing over the step's time: 20 characters in 2 s appear 0.1 s apart. The
      // branch guarantees that n is not zero.
      const double each = step.time / static_cast<double>(n);
      for (std::size_t shown = 1; shown <= n; ++shown) {
        caption(step.message.substr(0, shown));
        co_await engine::wait_seconds(each);
      }
      co_await engine::wait_seconds(step.delayForText);
    }
    while (move.running() || turn.running()) co_await engine::next_frame();
    caption({});
  }
  auto* fader = game_object().get<engine::ScreenFader>();
  if (fader) fader->fade_to(engine::Color::black(), 1);
  // Outlasts the fade of 1 s, so the switch to the follow camera happens behind full black.
  co_await engine::wait_seconds(1.5);
  if (auto* follow = game_object().get<SmoothFollow>()) follow->set_enabled(true);
  // Gives the follow camera time to reach its place before the picture clears.
  co_await engine::wait_seconds(0.75);
  if (fader) fader->fade_to(engine::Color::clear(), 2);
  for (const auto& o : UI)
    if (o) o->set_active(true);
  if (auto* scheme = world().find_object_of_type<SingleJoyStickController>())
    scheme->ResetControls();
  Constants::isBackButtonDisabled = false;
  flying_ = false;
}
