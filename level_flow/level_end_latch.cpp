#include "level_flow/level_end_latch.h"

#include "engine/scene/world.h"

LevelEndLatch& LevelEndLatch::of(engine::World& world) {
  return world.service<LevelEndLatch>();
}

bool LevelEndLatch::take(Outcome outcome) {
  if (taken() || outcome == Outcome::None) return false;
  outcome_ = outcome;
  return true;
}
