/*
 * Starts an endless routine that lowers and raises the tile, while trigger entries go to hurtHero
 * at any point of the cycle.
 */
#include "level_content/spike_tiles.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/hazard_hit.h"

void spike_tiles::start() {
  const engine::Vec3 p = transform().position();
  up_pos_x = p.x;
  up_pos_y = p.y;
  up_pos_z = p.z;
  start_routine("move_spikes");
}

engine::Routine spike_tiles::move_spikes() {
  while (true) {
    // Ends the previous move first, so two tweens never pull the tile towards different heights.
    engine::ITween::stop(game_object());
    engine::ITween::move_to(game_object(),
                            {{"y", tween_value_down}, {"time", 1.0f}, {"islocal", true}});
    // The wait starts together with the 1 s move: a `down_time` of 3 leaves 2 s at the bottom.
    co_await engine::wait_seconds(down_time);
    engine::ITween::stop(game_object());
    engine::ITween::move_to(game_object(),
                            {{"y", tween_value_up}, {"time", 1.0f}, {"islocal", true}});
    co_await engine::wait_seconds(up_time);
  }
}

void spike_tiles::on_trigger_enter(engine::Collider& other) {
  hurtHero(other.game_object(), damage_cost);
}
