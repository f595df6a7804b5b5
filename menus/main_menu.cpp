/*
 * Drives the older menu by sliding and turning its panels, with currentView and a few flags
 * deciding what Back does. A tutorial started by Play and a level started by loadGameplayScene
 * both end in loadLevelAfterDelay, which fades out and loads the scene for the mode and level held
 * in Constants; only loadGameplayScene checks and spends energy. Balances and energy are kept in
 * PreferenceManager and EnergyManager, so the labels and the bar here are copies that have to be
 * redrawn after a change.
 */
#include "menus/main_menu.h"

#include <cmath>
#include <string>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/kits/screen_fader.h"
#include "engine/net/url_opener.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_bar.h"
#include "menus/energy_manager.h"
#include "menus/enter_exit_door.h"
#include "menus/level_buttons_initializer.h"
#include "menus/new_store_script.h"
#include "menus/services/ga_manager.h"
#include "menus/services/play_services_manager.h"
#include "menus/top_bar_manipulator.h"

namespace {

// Throughout this menu position 0 is a panel's shown place and 1 its hidden one. A panel that is
// not set is passed over.
void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int to, float delay = 0) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(to, false, delay);
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

void turn(const engine::Ref<engine::GameObject>& object, engine::Vec3 euler, float time,
          engine::Ease ease = engine::Ease::Linear) {
  if (engine::GameObject* g = object.get()) engine::Tweens::rotate(*g, euler, time).set_ease(ease);
}

void set_text(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* t = label.get()) t->text = text;
}

// The tutorial level still to play, in the run's fixed order; 0 once all are done.
int pendingTutorialLevel() {
  // Any saved value but 1 counts as still to play, and the first such tutorial wins: with 1 and 2
  // done and 3 open the result is 3, even if 4 is done.
  if (PreferenceManager::getMovementtutorial() != 1) return 1;
  if (PreferenceManager::getFighttutorial() != 1) return 2;
  if (PreferenceManager::GetFireExtinguisherTutorial() != 1) return 3;
  if (PreferenceManager::getcarttutorial() != 1) return 4;
  if (PreferenceManager::getSuperMovetutorial() != 1) return 5;
  return 0;
}

const std::string kMissionScreenEvent =
    "SplashStart:MainMenuScreen:PlayButtonMainMenu:MissionScreen";

}  // namespace

const char* MainMenu::view_name(View v) {
  switch (v) {
    case START:
      return "START";
    case STORE:
      return "STORE";
    case LEVELS:
      return "LEVELS";
    case MODES:
      return "MODES";
  }
  // Reached only by a value outside the enum.
  return "?";
}

void MainMenu::logDesign(const std::string& text) {
  SingeltonBase<GAManager>::Instance()->LogDesignEvent(text);
}

void MainMenu::showEnergy() {
  if (EnergyBar* bar = mEnergyBar.get()) bar->updateBar(EnergyManager::EnergyValue());
}

void MainMenu::start() {
  Constants::isFirstGameLaunch = false;
  start_routine(showEnergyEvery10s());
  if (engine::ScreenFader* fader = fadeOverlay.get()) fader->set_overlay({0, 0, 0, 0});
  setDefaultLevels();
  // Item 1 is marked as bought at every start, and equipped if the saved choice is 0, so a fresh
  // save has an item in hand.
  PreferenceManager::setitemBought(1);
  if (PreferenceManager::getItemEquipped() == 0) PreferenceManager::setItemEquipped(1);
  Constants::level = PreferenceManager::getXP_LEVEL();
  showEnergy();
  if (!Constants::OnNextPressed) logDesign("SplashStart:MainMenuScreen");
  Constants::reset();
  reloadCash();
  Constants::Current_Scene = Constants::Android_Scene::MENU;

  int xp = 0, limit = 0;
  const int level = PreferenceManager::getXP_LEVEL(xp, limit);
  set_text(levelNumber, std::to_string(level));
  // The bar's length is its x scale: 30 points of 120 give 0.25. A limit of 0 gives an empty bar
  // instead of a division by zero.
  if (engine::GameObject* bar = levelBar.get())
    bar->transform().set_local_scale(
        {limit > 0 ? static_cast<float>(xp) / static_cast<float>(limit) : 0.0f, 1, 1});
  reloadCash();
  // After a Next press the menu goes straight on, as if Play had been pressed.
  if (Constants::OnNextPressed) OnPlayButtonPressed();
}

void MainMenu::on_enable() {
  // Started at each enabling and not only in start, so the waiting background is hidden a second
  // after every one.
  start_routine(hideWaitingBg());
}

engine::Routine MainMenu::hideWaitingBg() {
  co_await engine::wait_seconds(1);
  show(waitingBG, false);
}

// Energy refills with time and nothing here is told of it, so the bar is redrawn at intervals.
engine::Routine MainMenu::showEnergyEvery10s() {
  while (true) {
    showEnergy();
    co_await engine::wait_seconds(10);
  }
}

void MainMenu::OnPlayButtonPressed() {
  turn(door, {0, -70, 0}, 1);
  // An unfinished tutorial goes straight to loading, past the level buttons and the energy check.
  if (const int tutorial = pendingTutorialLevel()) {
    Constants::Selected_Level = tutorial;
    start_routine(loadLevelAfterDelay());
    logDesign(kMissionScreenEvent);
    Constants::OnNextPressed = false;
    return;
  }
  if (TopBarManipulator* bar = TopBar.get()) bar->SetRestScreenBar();
  if (!Constants::OnNextPressed) logDesign("SplashStart:MainMenuScreen:PlayButtonMainMenu");
  currentView = LEVELS;
  show(PlayButton, false);
  if (LevelButtonsInitializer* buttons = levels.get()) {
    buttons->refreshLevels();
    // Opens the chapter that holds the saved escape level: 10 gives the first, 11 the second, 21
    // and above the third.
    const int escape = PreferenceManager::getEscapeLevel();
    if (escape <= 10)
      buttons->Chapter1Call();
    else if (escape <= 20)
      buttons->Chapter2Call();
    else
      buttons->Chapter3Call();
  }
  invoke("animatemode", 0.25f);
  slide(LevelsMain, 0);
  slide(BackButton, 0, 0.5f);
  logDesign(kMissionScreenEvent);
  // Cleared only after the log check above has read it; left set, the next start of the menu would
  // press Play again by itself.
  Constants::OnNextPressed = false;
}

void MainMenu::loadGameplayScene() {
  // Too little energy opens the energy panel instead; nothing is spent and no level is loaded.
  if (!EnergyManager::HasEnoughEnergyToPlay()) {
    OnEnergyPressed();
    return;
  }
  EnergyManager::UseEnergy();
  showEnergy();
  engine::Ref<AnimateTweenUsingPositionArray> leaving;
  switch (Constants::SelectedGameMode) {
    case Constants::GAME_MODE::ESCAPE:
      leaving = LevelScreen;
      break;
    case Constants::GAME_MODE::RIOT:
      leaving = RiotLevelScreen;
      break;
    case Constants::GAME_MODE::SURVIVAL:
      leaving = LevelsMain;
      break;
  }
  engine::Ref<MainMenu> self = this;
  // Handed to the leaving panel's slide as its callback. Without a panel it is called directly, so
  // an unset reference does not keep the level from loading. The menu is looked up again through
  // the reference because it may be gone by the time the callback runs.
  auto go_on = [self] {
    if (MainMenu* menu = self.get()) menu->start_routine(menu->loadLevelAfterDelay());
  };
  if (AnimateTweenUsingPositionArray* panel = leaving.get())
    panel->MoveToPostion(1, false, 0, go_on);
  else
    go_on();
}

engine::Routine MainMenu::loadLevelAfterDelay() {
  // For level 4 the event ends in "MissionScreen:Mission4".
  logDesign(kMissionScreenEvent + ":Mission" + std::to_string(Constants::Selected_Level));
  if (engine::ScreenFader* fader = fadeOverlay.get()) fader->fade_to({0, 0, 0, 1}, 5);
  co_await engine::wait_seconds(2);
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT) {
    world().load_scene(Constants::SceneName::Riot);
  } else {
    // Every mode but riot goes by way of the loading scene; the target has to be set before that
    // scene is requested.
    SwitchScreenScript::Target = Constants::SceneName::Gameplay;
    world().load_scene(Constants::SceneName::Loading);
  }
}

void MainMenu::onStorePressed() {
  // Refreshed before the store turns into view, so it does not appear with old items.
  if (NewStoreScript* shop = store.get()) shop->refreshItems();
  currentView = STORE;
  slide(BackButton, 0);
  show(PlayButton, false);
  turn(StoreScreen, {0, 0, 0}, 0.5f, engine::Ease::OutBack);
  logDesign("Store");
}

void MainMenu::OnBackButtonPressed() {
  world().log().info(view_name(currentView));
  // With either flag set Back does nothing, so an open level-up panel has to be answered with its
  // own button.
  if (ignoreInput || isIAPView) return;
  if (isEnergyView) {
    isEnergyView = false;
    slide(Energy, 1);
    return;
  }
  switch (currentView) {
    case LEVELS:
      if (TopBarManipulator* bar = TopBar.get()) bar->SetMenuScreenBar(true);
      turn(door, {0, 0, 0}, 1);
      currentView = START;
      slide(LevelsMain, 1);
      show(PlayButton, true);
      slide(BackButton, 1);
      break;
    case STORE:
      slide(BackButton, 1);
      currentView = START;
      show(PlayButton, true);
      turn(StoreScreen, {0, 0, -180}, 0.5f, engine::Ease::OutBack);
      start_routine(attack());
      if (engine::GameObject* lock = WeaponLockingItem.get())
        engine::Tweens::move_local_x(*lock, -1000, 0.25f);
      break;
    case START:
      world().request_quit();
      break;
    case MODES:
      break;
  }
}

void MainMenu::OnEnergyPressed() {
  isEnergyView = true;
  const float remaining = EnergyManager::RemainingSeconds();
  // Whole minutes plus one: 125 seconds give 2 + 1 = 3, 40 give 1. With a full bar the blank below
  // replaces the number.
  set_text(energyTime, std::to_string(static_cast<int>(std::floor(remaining)) / 60 + 1));
  const bool full = EnergyManager::EnergyPercentage() >= 1;
  show(energyFillButton, !full);
  if (full) {
    set_text(energyFillText, "YOUR ENERGY IS CURRENTLY FULL");
    set_text(energyTime, " ");
  }
  slide(Energy, 0);
  show(PlayButton, false);
}

void MainMenu::OnEnergyRefillPressed() {
  // A balance of exactly 23 is enough.
  if (PreferenceManager::getPlayerCoins() >= kRefillCoins) {
    // Already full: no coins are taken and the panel stays open.
    if (EnergyManager::EnergyPercentage() >= 1) return;
    EnergyManager::FillEnergy();
    PreferenceManager::decrementPlayerCoins(kRefillCoins);
    reloadCash();
    OnEnergyRefillCanceled();
    Methods::playSound(energyRefillSound.get());
    showEnergy();
    return;
  }
  OnEnergyRefillCanceled();
}

// The shared way out for a cancel, a paid refill and a balance that is too low.
void MainMenu::OnEnergyRefillCanceled() {
  slide(Energy, 1);
  showEnergy();
  show(PlayButton, true);
}

void MainMenu::ShowLevelUpScreen(int level) {
  // Holds Back off until OnLevelUpContinuePressed lifts it.
  ignoreInput = true;
  set_text(levelUpScreenVal, std::to_string(level));
  slide(LevelUp, 0);
  Methods::playSound(levelUpSound.get());
}

void MainMenu::OnLevelUpContinuePressed() {
  // Lifted before the panel is checked, so a missing panel cannot leave the menu locked.
  ignoreInput = false;
  AnimateTweenUsingPositionArray* panel = LevelUp.get();
  if (!panel) return;
  engine::Ref<MainMenu> self = this;
  panel->MoveToPostion(1, false, 0, [self] {
    MainMenu* menu = self.get();
    if (!menu || PreferenceManager::HasRatedUs()) return;
    const int level = PreferenceManager::getXP_LEVEL();
    // The player is asked only at experience levels 2 and 5, and only while no answer is saved.
    // Input is locked again here because Continue has just freed it.
    if (level == 2 || level == 5) {
      slide(menu->RateUs, 0);
      menu->ignoreInput = true;
    }
  });
}

void MainMenu::RateUsYES() {
  PreferenceManager::HasRatedUs(true);
  ignoreInput = false;
  world().service<engine::UrlOpener>().open(world().settings().get("storePageUrl"));
}

void MainMenu::RateUsNO() {
  // A no is saved as an answer just like a yes, so the question does not return. RateUsLATER saves
  // nothing, which leaves it open for a later level.
  PreferenceManager::HasRatedUs(true);
  slide(RateUs, 1);
  ignoreInput = false;
}

void MainMenu::RateUsLATER() {
  slide(RateUs, 1);
  ignoreInput = false;
}

void MainMenu::OnLeaderboardPressed() {
  PlayServicesManager::ShowLeaderboard();
}

void MainMenu::animatemode() {
  show(ModeObj, true);
}

void MainMenu::enterPlayer() {
  if (engine::GameObject* hero = player.get())
    if (EnterExitDoor* walk = hero->get<EnterExitDoor>()) walk->overrideMovement = false;
}

void MainMenu::ItemSelected() {
  ignoreInput = true;
  // Back is ignored for 0.9 seconds after a choice, until SelectionAnimationEnded clears the flag.
  invoke("SelectionAnimationEnded", 0.9f);
}

void MainMenu::pushAttacking(bool on) {
  isAttacking = on;
  engine::Animator* anim = playerAnim.get();
  if (!anim) return;
  anim->set_bool("Attacking", on);
  // The end of an attack also sets AttackVal back to 0, so the next one does not begin with the
  // old value.
  if (!on) anim->set_float("AttackVal", 0);
  world().log().info("playerAnim.GetFloat('AttackVal'): " +
                     std::to_string(anim->get_float("AttackVal")));
}

void MainMenu::OnAttackStart() {
  pushAttacking(true);
}

void MainMenu::OnAttackEnd() {
  pushAttacking(false);
}

// Switches the attack on for one second; Back from the store uses it while the store turns away.
engine::Routine MainMenu::attack() {
  pushAttacking(true);
  co_await engine::wait_seconds(1);
  pushAttacking(false);
}

void MainMenu::reloadCash() {
  set_text(coinCurrency, std::to_string(PreferenceManager::getPlayerCoins()));
  set_text(cashCurrency, std::to_string(PreferenceManager::getPlayerCash()));
}

void MainMenu::setDefaultLevels() {
  // Repeated at every start, so level 1 is open on a fresh save too.
  PreferenceManager::setLevelUnlocked(1);
}

// These strings are looked up at run time: "animatemode" and "SelectionAnimationEnded" are also
// passed to invoke above, so a rename has to change both places.
void MainMenu::register_methods(engine::MethodTable<MainMenu>& m) {
  m.add("OnPlayButtonPressed", &MainMenu::OnPlayButtonPressed);
  m.add("loadGameplayScene", &MainMenu::loadGameplayScene);
  m.add("onStorePressed", &MainMenu::onStorePressed);
  m.add("OnBackButtonPressed", &MainMenu::OnBackButtonPressed);
  m.add("OnEnergyPressed", &MainMenu::OnEnergyPressed);
  m.add("OnEnergyRefillPressed", &MainMenu::OnEnergyRefillPressed);
  m.add("OnEnergyRefillCanceled", &MainMenu::OnEnergyRefillCanceled);
  m.add("ShowLevelUpScreen", &MainMenu::ShowLevelUpScreen);
  m.add("OnLevelUpContinuePressed", &MainMenu::OnLevelUpContinuePressed);
  m.add("RateUsYES", &MainMenu::RateUsYES);
  m.add("RateUsNO", &MainMenu::RateUsNO);
  m.add("RateUsLATER", &MainMenu::RateUsLATER);
  m.add("OnLeaderboardPressed", &MainMenu::OnLeaderboardPressed);
  m.add("animatemode", &MainMenu::animatemode);
  m.add("enterPlayer", &MainMenu::enterPlayer);
  m.add("ItemSelected", &MainMenu::ItemSelected);
  m.add("SelectionAnimationEnded", &MainMenu::SelectionAnimationEnded);
  m.add("OnAttackStart", &MainMenu::OnAttackStart);
  m.add("OnAttackEnd", &MainMenu::OnAttackEnd);
  m.add("SetIgnoreInput", &MainMenu::SetIgnoreInput);
  m.add("reloadCash", &MainMenu::reloadCash);
  m.add("setDefaultLevels", &MainMenu::setDefaultLevels);
  m.add("SetTopBarForRestScreens", &MainMenu::SetTopBarForRestScreens);
  m.add("OnMoreGamePressed", &MainMenu::OnMoreGamePressed);
}
