// A fresh world per test with every static of the shared code back at its
// start values, and the development switch taken from the settings as the
// start-up root would.
#pragma once

#include "core/constants.h"
#include "core/methods.h"
#include "engine/prefs/prefs.h"
#include "level_content/level19_cine1.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_content/tutorial_scripts.h"
#include "menus/energy_manager.h"
#include "menus/new_store_script.h"
#include "tests/support/scene_fixture.h"

namespace vtest {

// The shared statics back at their start values, as in a fresh process.
inline void reset_shared_statics(engine::World& world) {
  Constants::reset_for_tests();
  Constants::is_Dev_mode = world.settings().get_bool("devMode");
  Methods::reset_for_tests();
  EnergyManager::reset_for_tests();
  tutorialScripts::reset_for_tests();
  NewStoreScript::reset_for_tests();
  PlayerLevelEndEscape::HINT_COUNT = 0;
  StopPlayerToOpenDoor::hintCount = 0;
  StopPlayerToOpenDoor::isPlayerHasKey = false;
  StopPlayerToOpenDoor::isPlayerShoot = false;
  Level19Cine1::playerGetFirstHint = 0;
}

class CoreTest : public SceneTest {
 protected:
  void SetUp() override { reset_shared_statics(world); }
  engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
};

}  // namespace vtest
