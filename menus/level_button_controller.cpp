/*
 * Draws one level button from the saved progress and starts its level on a press. refreshLevel
 * compares the button's level with the saved escape or riot level to pick its look; OnPlayPressed
 * stores the level in Constants first, because the menu's loading code takes no level argument.
 */
#include "menus/level_button_controller.h"

#include <charconv>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "menus/main_menu.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

}  // namespace

void LevelButtonController::OnPlayPressed() {
  Constants::Selected_Level = level;
  if (MainMenu* m = menu.get()) m->loadGameplayScene();
}

void LevelButtonController::refreshLevel() {
  const int reached =
      isEscapeLevel ? PreferenceManager::getEscapeLevel() : PreferenceManager::getRiotLevel();
  if (reached < level) {
    show(activeState, false);
    show(lockedState, true);
    return;
  }
  show(activeState, true);
  show(lockedState, false);
  if (isEscapeLevel) {
    int stars = 0;
    // The three saved values are added up, so 1, 1 and 0 light the first two stars.
    for (int id = 1; id <= 3; ++id) stars += PreferenceManager::getLevelStars(level, id);
    for (int i = 0; i < stars && i < static_cast<int>(Active_Stars.size()); ++i)
      show(Active_Stars[static_cast<std::size_t>(i)], true);
    if (reached == level) {
      show(activeState, false);
      show(SelectedState, true);
    }
  }
  // The number is the object's name; a name that is no number counts for nothing.
  const std::string& name = game_object().name();
  int number = 0;
  // The whole name must parse: "12" gives 12, "12a" is ignored. Locked buttons have already
  // returned above.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error == std::errc() && end == name.data() + name.size() && number > MaxUnlockedLevel)
    MaxUnlockedLevel = number;
}
