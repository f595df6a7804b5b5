/*
 * Prepares shared state once in awake() and afterwards answers the back key. awake() copies two
 * settings into the component, publishes the development flag and a discounted weapon through
 * Constants, and schedules the splash. The object is kept across scene loads, so update() goes on
 * polling the key and picks its reaction by the scene that Constants names as current.
 */
#include "core/game_state.h"

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script.h"
#include "menus/main_menu_manager.h"

void GameState::awake() {
  engine::World& w = world();
  DevMode = w.settings().get_bool("devMode");
  clearPrefs = w.settings().get_bool("clearPrefs");

  Constants::is_Dev_mode = DevMode;
  // The offer is filled in only while item 3 has not been bought; otherwise discountedWeaponInfo
  // is left as it was.
  if (!PreferenceManager::getitemBought(static_cast<int>(Constants::StoreItem::Item3))) {
    WeaponInfo promo;
    promo.id = 3;
    promo.name = "Metal Bat";
    promo.buyingAmount = 20.0;
    promo.discountedbuyingAmount = 10.0;
    Constants::discountedWeaponInfo = promo;
  }
  if (clearPrefs) {
    w.log().warning("GameState: clearPrefs is on, deleting every saved preference");
    w.service<engine::Prefs>().clear();
  }
  // Multi-touch needs no switch here: the input layer always reports every finger.
  invoke("loadGameplayScene", 0.1f);
  w.dont_destroy_on_load(&game_object());
}

void GameState::on_enable() {
  world().log().debug("*********Enable");
}

void GameState::loadGameplayScene() {
  // No scene is loaded here: the delayed call only activates the object in VideoObj, and does
  // nothing if that reference is empty.
  if (engine::GameObject* splash = VideoObj.get()) splash->set_active(true);
}

engine::Routine GameState::WaitAndContinue() {
  co_await engine::wait_seconds(3);
}

void GameState::OnAchievementsLoaded(int count) {
  world().log().debug("GPGUI: Loaded Achievements: " + std::to_string(count));
}

void GameState::HandleAdLoaded() {
  world().log().debug("HandleAdLoaded event received.");
}

void GameState::update() {
  const engine::Input& input = world().service<engine::Input>();
  // Reacting to the release rather than the press gives one response however long the key is held.
  bool released = input.get_key_up(engine::KeyCode::Escape) || input.get_key_up(engine::KeyCode::P);
  if (!released || Constants::isBackButtonDisabled) return;
  if (Constants::Current_Scene == Constants::Android_Scene::MENU)
    MainMenuManager::Instance()->OnBackPressed();
  if (Constants::Current_Scene == Constants::Android_Scene::GAMEPLAY) {
    // While the level is still running the key does nothing.
    HudScript* hud = Constants::getHud();
    if (hud && hud->getLevelOver()) hud->OnMenuPressed();
  }
}

void GameState::on_application_pause(bool) {
  const double real = world().time().realtime_since_startup();
  // Calls that come earlier than INIT_TIME after startup are ignored, so appGoingBG keeps its
  // previous value.
  if (real < INIT_TIME) {
    world().log().debug("returning, realtime is : " + std::to_string(real));
    return;
  }
  appGoingBG = world().clock().now();
}
