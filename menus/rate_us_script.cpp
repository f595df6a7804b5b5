#include "menus/rate_us_script.h"

#include "core/preference_manager.h"
#include "engine/net/url_opener.h"
#include "engine/scene/world.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu_manager.h"

namespace {
void click() {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
}
}  // namespace

void RateUsScript::close() {
  if (AnimateTweenUsingPositionArray* panel = self.get()) panel->MoveToPostion(1);
}

void RateUsScript::OnYes() {
  click();
  // The opener refuses (and logs) an empty or unsafe address; its outcome is
  // not the player's concern here.
  world().service<engine::UrlOpener>().open(world().settings().get("storePageUrl"));
  PreferenceManager::HasRatedUs(true);
  close();
}

void RateUsScript::OnMayBe() {
  click();
  close();
}

void RateUsScript::OnDontShow() {
  click();
  PreferenceManager::HasRatedUs(true);
  close();
}
