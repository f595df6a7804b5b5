/*
 * One routine starts a tween, waits as long as the tween lasts and then steps the index.
 */
#include "level_flow/animatepopup.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void animatepopup::start() {
  start_routine(Animate());
}

engine::Routine animatepopup::Animate() {
  for (;;) {
    if (positions.empty()) co_return;
    // The remainder wraps the index: with 3 positions, index 3 gives entry 0.
    const engine::Vec3 to = positions[static_cast<std::size_t>(index) % positions.size()];
    engine::Tweens::move_local(game_object(), to, interval);
    co_await engine::wait_seconds(interval);
    ++index;
  }
}
