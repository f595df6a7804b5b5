/*
 * Decides once, at start, between an endless ping-pong tween of 0.75 s each way and deactivating
 * the object.
 */
#include "level_content/point_arrow.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void point_arrow::start() {
  if (Constants::Selected_Level == 2 || isforall)
    engine::Tweens::move_local_y(game_object(), 1, 0.75f).set_loop_ping_pong();
  else
    game_object().set_active(false);
}
