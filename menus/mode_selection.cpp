/*
 * Records the chosen mode in Constants, then either swaps the mode panel for a level panel or goes
 * straight to gameplay. The level roads also set the menu's currentView to LEVELS.
 */
#include "menus/mode_selection.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu.h"

namespace {

constexpr int kHighestSavedLevel = 21;

void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int to, float delay = 0) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(to, false, delay);
}

}  // namespace

void ModeSelection::OnEscapePressed() {
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  // The cap is written back to the save, so a stored 22 becomes 21 before the level screen opens.
  if (PreferenceManager::getEscapeLevel() > kHighestSavedLevel)
    PreferenceManager::setEscapeLevel(kHighestSavedLevel);
  slide(ModeScreen, 1);
  // The half-second delay lets the mode panel start leaving first.
  slide(LevelScreen, 0, 0.5f);
  if (MainMenu* m = menu.get()) m->currentView = MainMenu::LEVELS;
}

void ModeSelection::OnRiotPressed() {
  // The riot store keeps at most its own last level.
  if (PreferenceManager::getRiotLevel() > kHighestSavedLevel)
    PreferenceManager::setRiotLevel(kHighestSavedLevel);
  Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
  slide(ModeScreen, 1);
  slide(RiotLevelScreen, 0, 0.5f);
  if (MainMenu* m = menu.get()) m->currentView = MainMenu::LEVELS;
}

void ModeSelection::OnSurvivalPressed() {
  Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
  // No level screen sets the level on this road, so it is fixed before the load.
  Constants::Selected_Level = 1;
  if (MainMenu* m = menu.get()) m->loadGameplayScene();
}
