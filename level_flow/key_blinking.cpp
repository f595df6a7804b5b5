#include "level_flow/key_blinking.h"

#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"

void KeyBlinking::start() {
  engine::ITween::scale_to(game_object(), {{"x", X},
                                           {"y", Y},
                                           {"z", Z},
                                           {"time", TimeToCompleteTween},
                                           {"delay", startDelay},
                                           {"easetype", easytype},
                                           {"looptype", "pingPong"}});
}

void KeyBlinking::makeItBlink() {
  if (engine::Tweens::is_tweening(game_object())) return;
  engine::Tweens::scale(game_object(), {X, Y, Z}, TimeToCompleteTween).set_loop_ping_pong(6);
}
