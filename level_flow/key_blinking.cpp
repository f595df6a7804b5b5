/*
 * Two tween engines share one scale here: ITween drives the endless pulse, Tweens the finite
 * blink, and rest_ carries the unpulsed scale from one to the other.
 */
#include "level_flow/key_blinking.h"

#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"

void KeyBlinking::start() {
  rest_ = transform().local_scale();
  pulse(startDelay);
}

void KeyBlinking::pulse(float delay) {
  engine::ITween::scale_to(game_object(), {{"x", X},
                                           {"y", Y},
                                           {"z", Z},
                                           {"time", TimeToCompleteTween},
                                           {"delay", delay},
                                           {"easetype", easytype},
                                           {"looptype", "pingPong"}});
}

void KeyBlinking::makeItBlink() {
  // A blink still running is left alone, so a repeated call cannot record a half-blinked scale as
  // rest_.
  if (engine::Tweens::is_tweening(game_object())) return;
  const bool pulsing = engine::ITween::is_tweening(game_object());
  if (pulsing) {
    engine::ITween::stop(game_object());
    // The pulse may stop mid-swing; without this reset the blink would swing from an in-between
    // scale.
    transform().set_local_scale(rest_);
  } else {
    rest_ = transform().local_scale();
  }
  engine::Tweens::scale(game_object(), {X, Y, Z}, TimeToCompleteTween)
      .set_loop_ping_pong(6)
      .set_on_complete([this, pulsing] {
        if (pulsing) pulse(0);
      });
}
