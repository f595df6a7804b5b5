/*
 * Asks the static flags first and the scene's latch and HUDs after them; the first that says the
 * level is over settles the answer, and an absent latch or HUD counts as not over.
 */
#include "enemies/level_state.h"

#include "core/constants.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_end_latch.h"

bool levelStillRunning(engine::World& world) {
  if (!Constants::isGameOver || Constants::isLevelComplete) return false;
  if (auto* latch = world.find_service<LevelEndLatch>(); latch && latch->taken()) return false;
  if (HudScript* hud = Constants::getHud(); hud && hud->getLevelOver()) return false;
  if (auto* old = world.find_object_of_type<HudScript_old>(); old && old->levelOver) return false;
  return true;
}
