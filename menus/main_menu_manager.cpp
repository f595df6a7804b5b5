#include "menus/main_menu_manager.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "menus/game_modes.h"
#include "menus/get_more_energy_script.h"
#include "menus/new_store_script.h"
#include "menus/scene_spawn_manager.h"
#include "menus/top_bar_script.h"

namespace {

// A slot's panel object, or null when no live panel fills it.
engine::GameObject* object_of(const MainMenuManager::Panel& slot) {
  AnimateTweenUsingPositionArray* panel = slot.get();
  return panel ? &panel->game_object() : nullptr;
}

template <class T>
T* script_on(const MainMenuManager::Panel& slot) {
  engine::GameObject* object = object_of(slot);
  return object ? object->get<T>() : nullptr;
}

// Keeps a live reference of the old scene, else takes the new scene's one.
template <class T>
void take_if_lost(engine::Ref<T>& mine, const engine::Ref<T>& theirs) {
  if (!mine) mine = theirs;
}

}  // namespace

void MainMenuManager::register_panel(Panel& slot, AnimateTweenUsingPositionArray* panel) {
  if (!slot) slot = panel;
}

void MainMenuManager::slide(const Panel& slot, int position) {
  if (AnimateTweenUsingPositionArray* panel = slot.get()) panel->MoveToPostion(position);
}

// --- life cycle ---------------------------------------------------------------------------------

void MainMenuManager::awake() {
  MainMenuManager* kept = existing();
  if (kept && kept != this) {
    // A rebuilt "Menu" brings its own copy: the scene references of the kept
    // controller that died with the old scene are taken from it before it
    // removes itself, and a start that was pending is over.
    take_if_lost(kept->waitingBG, waitingBG);
    take_if_lost(kept->currentLevelPosition, currentLevelPosition);
    take_if_lost(kept->clickSound, clickSound);
    take_if_lost(kept->RateUs, RateUs);
    kept->levelStartPending = false;
  }
  SingeltonBase<MainMenuManager>::awake();
}

void MainMenuManager::start() {
  Constants::level = PreferenceManager::getXP_LEVEL();
  start_routine(CheckAdLoad());
  InitiateMainMenu();
}

engine::Routine MainMenuManager::CheckAdLoad() {
  if (engine::GameObject* wait = waitingBG.get()) wait->set_active(false);
  co_await engine::wait_seconds(1);
  if (engine::GameObject* wait = waitingBG.get()) wait->set_active(false);
}

// --- the back stack -----------------------------------------------------------------------------

void MainMenuManager::PushMenuAct(std::shared_ptr<MenuAct> entry) {
  if (entry) _menuActStack.push_back(std::move(entry));
}

void MainMenuManager::PopMenuAct() {
  if (_menuActStack.empty()) return;
  std::shared_ptr<MenuAct> top = std::move(_menuActStack.back());
  _menuActStack.pop_back();
  top->PopMenu();
}

void MainMenuManager::OnBackPressed() {
  playClickSound();
  slide(BackButton, 1);
  PopMenuAct();
  isPlayButtonPressed = keepPlayButtonPressed;
  keepPlayButtonPressed = false;
}

void MainMenuManager::OnBackButtonPressed() {
  PopMenuAct();
  isPlayButtonPressed = keepPlayButtonPressed;
  keepPlayButtonPressed = false;
}

// --- screens ------------------------------------------------------------------------------------

void MainMenuManager::InitiateMainMenu() {
  levelStartPending = false;
  // A controller woken outside the menu (a level played directly) has no
  // bars: the back key must not act on a menu that is not there, and an entry
  // that closes nothing would only swallow the first back press.
  if (!MainMenuBottomBar) return;
  Constants::Current_Scene = Constants::Android_Scene::MENU;
  if (TopBarScript* bar = script_on<TopBarScript>(TopBar)) bar->setEnergyBar();
  slide(TopBar, 0);
  slide(MainMenuBottomBar, 0);
  push([this] { slide(MainMenuBottomBar, 1); });
}

void MainMenuManager::LoadMenuItems() {
  if (SwitchScreenScript::Target != Constants::SceneName::Menu) return;
  if (Constants::isFromGame) {
    invoke("InitiateMainMenu", 3.0f);
    invoke("showAdHook", 3.0f);
  } else {
    start_routine(CheckAdLoad());
    invoke("InitiateMainMenu", 1.0f);
  }
}

void MainMenuManager::OnEpisode(int episode) {
  slide(BG, 1);
  slide(LevelsEpisode, 0);
  slide(LevelScreenBottomBar, 0);
  Constants::CURRENT_EPISODE = episode;
  push([this] {
    slide(LevelsEpisode, 1);
    slide(LevelScreenBottomBar, 1);
    slide(BG, 0);
    slide(MainMenuBottomBar, 0);
  });
}

void MainMenuManager::OnPlayNew() {
  if (levelStartPending) return;
  const int end = PreferenceManager::getEndTutorial();
  const int played = PreferenceManager::GetTutorialPlayed();
  if (end > 4 || played == 1) {
    isPlayButtonPressed = true;
    PopMenuAct();
    slide(MainMenuBottomBar, 1);
    slide(BackButton, 0);
    push([this] {
      slide(BackButton, 1);
      slide(MainMenuBottomBar, 0);
    });
    if (GameModes* modes = script_on<GameModes>(LevelModes)) modes->OnEpisode(1);
  } else if (EnergyManager::HasEnoughEnergyToPlay()) {
    EnergyManager::UseEnergy();
    Constants::Selected_Level = end + 1;
    PopMenuAct();
    slide(TopBar, 1);
    levelStartPending = true;
    invoke("startLevel", 1.2f);
  } else {
    OnEnergyPressed();
  }
  playClickSound();
}

void MainMenuManager::startLevel() {
  SceneSpawnManager::playSelectedLevel(world());
}

void MainMenuManager::OnEnergyPressed() {
  slide(Energy, 0);
  if (GetMoreEnergyScript* popup = script_on<GetMoreEnergyScript>(Energy))
    popup->UpdateEnergyStats();
  slide(TopBar, 1);
  slide(MainMenuBottomBar, 1);
  slide(BackButton, 1);
  slide(LevelsEpisode, 1);
  slide(LevelScreenBottomBar, 1);
  // Both ways out, the pop-up's cancel and the back key, bring back the bars
  // of the screen it was opened from; back on the episode screen, the flag
  // that says so stays set for the next pop-up.
  const bool fromEpisodeScreen = isPlayButtonPressed;
  push([this, fromEpisodeScreen] {
    restoreBarsAfterEnergy(fromEpisodeScreen);
    keepPlayButtonPressed = fromEpisodeScreen;
    slide(Energy, 1);
  });
  playClickSound();
}

void MainMenuManager::restoreBarsAfterEnergy(bool fromEpisodeScreen) {
  if (fromEpisodeScreen) {
    slide(BackButton, 0);
    slide(LevelsEpisode, 0);
    slide(LevelScreenBottomBar, 0);
  } else {
    slide(MainMenuBottomBar, 0);
    showAdHook();
  }
  if (TopBarScript* bar = script_on<TopBarScript>(TopBar)) bar->setEnergyBar();
  slide(TopBar, 0);
}

void MainMenuManager::OnStoreButtonPressed() {
  // Without a shop in the scene there is nothing to open, so the episode
  // screen stays where it is.
  NewStoreScript* store = StoreMenu.get();
  if (!store) return;
  Constants::StoreFromMenu = true;
  auto shop_panels = [this](int position) {
    if (NewStoreScript* shop = StoreMenu.get())
      for (Panel* panel : {&shop->CategoryScreenUpgrdaesection, &shop->GunsModel,
                           &shop->ButtonsCategorySection, &shop->MachineBottomBar})
        slide(*panel, position);
  };
  slide(LevelsEpisode, 1);
  shop_panels(0);
  auto entry = std::make_shared<MenuAct>();
  entry->MenuPop.add([this, shop_panels] {
    slide(LevelsEpisode, 0);
    shop_panels(1);
    if (NewStoreScript* shop = StoreMenu.get()) shop->isOpen = false;
  });
  store->call("OnMachineGun");
  PushMenuAct(entry);
  Constants::EventFlowString = "Gunshop";
  Constants::ReportEventFlowString();
  Constants::EventFlowString2 += ":Gunshop";
}

void MainMenuManager::OnLevelUpScreen() {
  engine::GameObject* popup = LevelUp.get();
  auto* panel = popup ? popup->get<AnimateTweenUsingPositionArray>() : nullptr;
  if (!panel) return;
  panel->MoveToPostion(0);
  engine::Ref<AnimateTweenUsingPositionArray> handle = panel;
  push([handle] {
    if (AnimateTweenUsingPositionArray* p = handle.get()) p->MoveToPostion(1);
  });
}

void MainMenuManager::onRateUs() {
  engine::GameObject* rate = RateUs.get();
  if (!rate) return;
  rate->set_active(true);
  // A pop-up answered with Maybe rests off screen until it is asked again.
  if (auto* panel = rate->get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(0);
}

void MainMenuManager::moveGameModesScreenAway() {
  invoke("moveGameModesAway", 2.0f);
}

void MainMenuManager::playClickSound() {
  if (engine::AudioSource* sound = clickSound.get()) sound->play();
}

void MainMenuManager::register_methods(engine::MethodTable<MainMenuManager>& m) {
  m.add("OnBackPressed", &MainMenuManager::OnBackPressed);
  m.add("OnBackButtonPressed", &MainMenuManager::OnBackButtonPressed);
  m.add("InitiateMainMenu", &MainMenuManager::InitiateMainMenu);
  m.add("LoadMenuItems", &MainMenuManager::LoadMenuItems);
  m.add("OnEpisode", &MainMenuManager::OnEpisode);
  m.add("OnPlayNew", &MainMenuManager::OnPlayNew);
  m.add("startLevel", &MainMenuManager::startLevel);
  m.add("OnEnergyPressed", &MainMenuManager::OnEnergyPressed);
  m.add("OnStoreButtonPressed", &MainMenuManager::OnStoreButtonPressed);
  m.add("OnLevelUpScreen", &MainMenuManager::OnLevelUpScreen);
  m.add("onRateUs", &MainMenuManager::onRateUs);
  m.add("moveGameModesScreenAway", &MainMenuManager::moveGameModesScreenAway);
  m.add("moveGameModesAway", &MainMenuManager::moveGameModesAway);
  m.add("playClickSound", &MainMenuManager::playClickSound);
  m.add("showAdHook", &MainMenuManager::showAdHook);
  m.add("hideAdHook", &MainMenuManager::hideAdHook);
}
