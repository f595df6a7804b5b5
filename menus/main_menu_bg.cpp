#include "menus/main_menu_bg.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"

void MainMenuBG::start() {
  // The background is what tells the device back key that the menu is up.
  Constants::Current_Scene = Constants::Android_Scene::MENU;
  MainMenuManager::register_panel(MainMenuManager::Instance()->BG,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}
