/*
 * Switches a screen's level buttons on and off by their place in the list and passes redraws on to
 * them.
 */
#include "menus/level_buttons_initializer.h"

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "menus/level_button_controller.h"

void LevelButtonsInitializer::refreshLevels() {
  for (const engine::Ref<LevelButtonController>& button : levels)
    if (LevelButtonController* b = button.get()) b->refreshLevel();
}

void LevelButtonsInitializer::showOnly(int first, int last) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    LevelButtonController* b = levels[i].get();
    if (!b) continue;
    // The index counts from 0 and levels from 1, so showOnly(11, 20) leaves indexes 10 to 19 on.
    const int number = static_cast<int>(i) + 1;
    b->game_object().set_active(number >= first && number <= last);
  }
}

engine::Routine LevelButtonsInitializer::Call_1_Wait() {
  co_await engine::wait_seconds(1);
  if (PreferenceManager::getEscapeLevel() > 10) co_return;
  for (std::size_t i = 10; i < levels.size(); ++i)
    if (LevelButtonController* b = levels[i].get()) b->game_object().set_active(false);
  for (std::size_t i = 0; i < levels.size() && i < 10; ++i) {
    if (LevelButtonController* b = levels[i].get()) b->game_object().set_active(true);
    // The wait stands outside the null check, so an empty slot still takes its 0.2 seconds.
    co_await engine::wait_seconds(0.2);
  }
}
