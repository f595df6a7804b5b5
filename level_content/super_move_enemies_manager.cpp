/*
 * Waits one second after the start, then compares Selected_Level with the two tutorial levels and
 * turns one object set on and the other off; on other levels both sets stay as they are.
 */
#include "level_content/super_move_enemies_manager.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

namespace {

void show(const engine::Ref<engine::GameObject>& set, bool on) {
  if (engine::GameObject* s = set.get()) s->set_active(on);
}

}  // namespace

void SuperMoveEnemiesManager::start() {
  start_routine(choose());
}

engine::Routine SuperMoveEnemiesManager::choose() {
  co_await engine::wait_seconds(1);
  if (Constants::Selected_Level == Constants::MagicMoveTutoral) {
    show(SuperMoveTutorial, true);
    show(GunFiringTutorial, false);
  } else if (Constants::Selected_Level == Constants::superMoveTutorial) {
    show(SuperMoveTutorial, false);
    show(GunFiringTutorial, true);
  }
}
