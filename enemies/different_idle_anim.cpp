/*
 * Waits, then writes one random whole number to the animator as a float; the draw happens once per
 * start.
 */
#include "enemies/different_idle_anim.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void DifferentIdleAnim::start() {
  if (!anim) anim = game_object().get_in_children<engine::Animator>(true);
  start_routine(pick());
}

engine::Routine DifferentIdleAnim::pick() {
  co_await engine::wait_seconds(2);
  if (anim) anim->set_float("Translate", static_cast<float>(world().random().range(0, 3)));
}
