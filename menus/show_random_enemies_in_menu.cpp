/*
 * Wakes the listed guards one at a time from a routine that start() launches when the first-levels
 * preference reads 1. A pass waits, picks an entry, activates it and erases it, so the list
 * shrinks until the routine finds it empty and ends.
 */
#include "menus/show_random_enemies_in_menu.h"

#include "core/preference_manager.h"
#include "enemies/enemies_type.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ShowRandomEnemiesInMenu::start() {
  if (PreferenceManager::getGamePlayFirstTwoLevels() == 1) start_routine(ShowEnemies());
}

engine::Routine ShowRandomEnemiesInMenu::ShowEnemies() {
  co_await engine::end_of_frame();
  while (flag) {
    if (enemies.empty()) {
      flag = false;
      co_return;
    }
    co_await engine::wait_seconds(world().random().range(kShortestWait, kLongestWait));
    const int pick = world().random().range(0, static_cast<int>(enemies.size()));
    if (engine::GameObject* guard = enemies[static_cast<std::size_t>(pick)].get()) {
      guard->set_active(true);
      auto* kind = guard->get<EnemiesType>();
      if (kind && kind->isSkeleton)
        if (auto* animator = guard->get_in_children<engine::Animator>())
          animator->set_float("isSkeleton", 1);
    }
    // Erased even when the handle is dead, so a destroyed guard costs one wait and is not drawn
    // again.
    enemies.erase(enemies.begin() + pick);
  }
}
