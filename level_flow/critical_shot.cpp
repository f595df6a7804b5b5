#include "level_flow/critical_shot.h"

#include "engine/tween/tweens.h"

void critical_shot::on_enable() {
  // A banner shown again mid-pulse keeps the pulse it has.
  if (engine::Tweens::is_tweening(game_object())) return;
  engine::Tweens::scale(game_object(), {kPulseScale, kPulseScale, kPulseScale}, 0.5f)
      .set_loop_ping_pong(6);
}
