#include "menus/level_up_script.h"

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"
#include "menus/top_bar_script.h"

void LevelUpScript::start() {
  invoke("registerWithMenu", 0.5f);
}

void LevelUpScript::registerWithMenu() {
  MainMenuManager* controller = MainMenuManager::Instance();
  menu = controller;
  controller->LevelUp = &game_object();
  engine::GameObject* coming = ComingSoon.get();
  controller->ComingSoon = coming ? coming->get<AnimateTweenUsingPositionArray>() : nullptr;
}

void LevelUpScript::ShowLevelUpScreen(int level) {
  levelUpScreenVal = level;
  game_object().set_active(true);
  // Outside the menu no back-stack entry slides it in, so it shows itself.
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(0);
  if (engine::Text* text = LevelNo.get()) text->text = std::to_string(level);
  // Built from a character: assigning the one-letter literal trips a false
  // -Wrestrict in GCC 12.
  if (engine::Text* text = levelUpReward.get()) text->text = std::string(1, '1');
  Constants::incrementPlayerCoins(1);
  if (TopBarScript* bar = TopBarScript::Instance.get()) {
    bar->UpdateLevelUpInTopBar();
    bar->UpdatePlayerCoinsInTopBar();
  }
  if (!PreferenceManager::HasRatedUs() && Constants::Selected_Level > 2)
    if (MainMenuManager* controller = MainMenuManager::existing()) controller->onRateUs();
}

void LevelUpScript::OnProceed() {
  MainMenuManager* controller = menu.get() ? menu.get() : MainMenuManager::Instance();
  controller->playClickSound();
  if (Constants::Current_Scene == Constants::Android_Scene::MENU) {
    // In the menu the pop-up came with a back-stack entry that closes it.
    controller->OnBackButtonPressed();
    return;
  }
  // Elsewhere (the level's end) there is no entry of its own: popping one
  // would close some menu screen and leave the pop-up standing.
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(1);
}

void LevelUpScript::ComingSoonClicked() {
  MainMenuManager* controller = menu.get() ? menu.get() : MainMenuManager::Instance();
  controller->playClickSound();
  MainMenuManager::slide(controller->ComingSoon, 1);
}
