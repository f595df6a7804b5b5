#include "menus/level_up_script.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "menus/main_menu_manager.h"

void LevelUpScript::ShowLevelUpScreen(int level) {
  levelUpScreenVal = level;
  game_object().set_active(true);
  Constants::incrementPlayerCoins(1);
  if (!PreferenceManager::HasRatedUs() && Constants::Selected_Level > 2)
    if (MainMenuManager* menu = MainMenuManager::existing())
      if (engine::GameObject* rate = menu->RateUs.get()) rate->set_active(true);
}
