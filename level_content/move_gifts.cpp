/*
 * A routine begun at start measures the gap at the end of each frame and closes part of it, idling
 * while there is no target.
 */
#include "level_content/move_gifts.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MoveGifts::start() {
  start_routine(drift());
}

void MoveGifts::step_toward(engine::Transform& t, engine::Vec3 to, float distance, float dt) {
  if (distance <= 0) return;
  // At 3 units with a 0.1 s frame the fraction is 0.01, a step of 0.03; the cap at 1 prevents
  // overshoot.
  t.set_position(engine::lerp(t.position(), to, std::min(1.0f, kSpeed / distance * dt)));
}

engine::Routine MoveGifts::drift() {
  for (;;) {
    co_await engine::end_of_frame();
    engine::GameObject* to = target.get();
    if (!to) continue;
    const engine::Vec3 goal = to->transform().position();
    distance = engine::distance(transform().position(), goal);
    step_toward(transform(), goal, distance, world().time().delta_time());
  }
}
