/*
 * Registers the bar's sliding panel with the menu controller at start and passes presses of the
 * store button on to that controller.
 */
#include "menus/level_screen_bottom_bar_script.h"

#include "engine/scene/game_object.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"

void LevelScreenBottomBarScript::start() {
  MainMenuManager::register_panel(MainMenuManager::Instance()->LevelScreenBottomBar,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}

void LevelScreenBottomBarScript::OnStoreButton() {
  MainMenuManager::Instance()->OnStoreButtonPressed();
}
