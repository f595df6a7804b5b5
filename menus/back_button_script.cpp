/*
 * Registers this object's sliding panel with the menu at start and hands each press on to it.
 */
#include "menus/back_button_script.h"

#include "engine/scene/game_object.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"

void BackButtonScript::start() {
  // The menu instance is dereferenced, so it must exist before this start runs.
  MainMenuManager::register_panel(MainMenuManager::Instance()->BackButton,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}

void BackButtonScript::OnBack() {
  MainMenuManager* menu = MainMenuManager::Instance();
  menu->OnBackPressed();
  menu->showAdHook();
}
