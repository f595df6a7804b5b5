/*
 * Starts a colour tween on enable, provided two colours exist to index.
 */
#include "level_flow/fadein.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void Fadein::on_enable() {
  if (colors.size() < 2) return;
  engine::Tweens::value(game_object(), colors[0], colors[1], time, [](engine::Color) {});
}
