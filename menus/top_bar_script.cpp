/*
 * Fills the bar's labels and images from the stored cash, coins, experience and energy. start()
 * registers the bar as a menu panel and paints everything once. After that, energy changes arrive
 * through the event that on_enable() subscribes to and on_disable() leaves, while cash, coins and
 * level are redrawn when their update methods are called. A label or image that is not set is
 * skipped.
 */
#include "menus/top_bar_script.h"

#include <string>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/energy_manager.h"
#include "menus/main_menu_manager.h"

void TopBarScript::start() {
  Instance = this;
  MainMenuManager::register_panel(MainMenuManager::Instance()->TopBar,
                                  game_object().get<AnimateTweenUsingPositionArray>());
  UpdatePlayerCashInTopBar();
  UpdatePlayerCoinsInTopBar();
  UpdateLevelUpInTopBar();
  setEnergyBar();
}

void TopBarScript::on_enable() {
  // The handler holds a handle, not the bar: an event raised after the bar is
  // gone finds nothing.
  engine::Ref<TopBarScript> self = this;
  energyToken_ = EnergyManager::onEnergyUpdate.add([self](float fraction) {
    if (TopBarScript* bar = self.get()) bar->SetEnergyInTopBar(fraction);
  });
}

void TopBarScript::on_disable() {
  EnergyManager::onEnergyUpdate.remove(energyToken_);
  energyToken_ = 0;
}

void TopBarScript::UpdatePlayerCashInTopBar() {
  if (engine::Text* text = PlayerCash.get())
    text->text = std::to_string(Constants::getPlayerCash());
}

void TopBarScript::UpdatePlayerCoinsInTopBar() {
  if (engine::Text* text = PlayerCoins.get())
    text->text = std::to_string(Constants::getPlayerCoins());
}

void TopBarScript::UpdateLevelUpInTopBar() {
  int xp = 0, limit = 0;
  const int level = PreferenceManager::getXP_LEVEL(xp, limit);
  if (engine::Text* text = LevelupValue.get()) text->text = std::to_string(level);
  // With 30 of 120 points the fill is 0.25; without the casts integer division would give 0. A
  // limit of zero or less shows an empty bar and avoids dividing by zero.
  if (engine::Image* bar = LevelupBar.get())
    bar->set_fill_amount(limit > 0 ? static_cast<float>(xp) / static_cast<float>(limit) : 0.0f);
}

void TopBarScript::SetEnergyInTopBar(float fraction) {
  if (engine::Image* bar = EnergyBar.get()) bar->set_fill_amount(fraction);
}

void TopBarScript::setEnergyBar() {
  SetEnergyInTopBar(EnergyManager::EnergyPercentage());
}

void TopBarScript::ReduceEnergyInTopBar() {
  // Spent before the redraw, so the bar shows what is left.
  EnergyManager::UseEnergy();
  Methods::playSound(energyConsumedSound.get());
  setEnergyBar();
}

void TopBarScript::OnEnergyPressed() {
  MainMenuManager::Instance()->OnEnergyPressed();
}
