/*
 * Scales the pool to zero at start and, on request, grows it with a delayed tween towards a random
 * size.
 */
#include "combat/blood_spill_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void bloodSpillScript::start() {
  if (bloodSpill) bloodSpill->transform().set_local_scale(engine::Vec3::zero());
}

void bloodSpillScript::spillBloodHandler() {
  start_routine(spread());
}

engine::Routine bloodSpillScript::spread() {
  co_await engine::wait_seconds(1);
  // Tested after the wait, because the pool object may have gone during that second.
  if (!bloodSpill) co_return;
  auto& rng = world().random();
  engine::Vec3 size{rng.range(0.7f, 1.1f), rng.range(0.7f, 1.1f), rng.range(0.7f, 1.1f)};
  float duration = rng.range(3.0f, 6.0f);
  // A second spill takes over from wherever the first one had got to.
  engine::Tweens::cancel(*bloodSpill);
  engine::Tweens::scale(*bloodSpill, size, duration);
}
