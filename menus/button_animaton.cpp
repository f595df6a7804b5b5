/*
 * Starts a looping tween between the first two colours; with fewer than two it does nothing.
 */
#include "menus/button_animaton.h"

#include "engine/tween/tweens.h"

void ButtonAnimaton::start() {
  if (colors.size() < 2) return;
  engine::Tweens::value(game_object(), colors[0], colors[1], time, [](engine::Color) {
  }).set_loop_ping_pong(-1);
}
