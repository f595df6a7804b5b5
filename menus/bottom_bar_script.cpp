/*
 * Registers the bar's panel with the menu at start, and on Play offers an advert before passing
 * the press on.
 */
#include "menus/bottom_bar_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"

void BottomBarScript::start() {
  MainMenuManager::register_panel(MainMenuManager::Instance()->MainMenuBottomBar,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}

void BottomBarScript::onPlay() {
  MainMenuManager* menu = MainMenuManager::Instance();
  // A start already on its way shows no advert either.
  if (menu->isLevelStartPending()) return;
  auto& ads = world().service<engine::Adverts>();
  // No result is checked, so OnPlayNew follows with or without an advert.
  if (ads.is_ready()) ads.show();
  menu->OnPlayNew();
}
