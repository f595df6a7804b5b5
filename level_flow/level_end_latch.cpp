/*
 * Settles which end of a level counts, through one latch that callers share by way of the world.
 */
#include "level_flow/level_end_latch.h"

#include "engine/scene/world.h"

LevelEndLatch& LevelEndLatch::of(engine::World& world) {
  return world.service<LevelEndLatch>();
}

bool LevelEndLatch::take(Outcome outcome) {
  if (outcome_ != Outcome::None || outcome == Outcome::None) return false;
  // A refused loss leaves held_ set, so the awaited win can still land.
  if (held_ && outcome != Outcome::Won) return false;
  outcome_ = outcome;
  held_ = false;
  return true;
}

bool LevelEndLatch::hold() {
  if (taken()) return false;
  held_ = true;
  return true;
}
