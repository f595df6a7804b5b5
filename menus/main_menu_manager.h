// The persistent menu controller: the panels that the menu's screens hand
// it, the back stack, the Play road, the click sound and the rebuild on the
// way back from a level. It owns no screen: each screen's script fills its
// panel slot when it starts, so a rebuilt "Menu" refills the slots whose
// panels died with the old scene.
#pragma once

#include <memory>
#include <vector>

#include "core/singelton_base.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "menus/menu_act.h"

class AnimateTweenUsingPositionArray;
class NewStoreScript;

class MainMenuManager : public SingeltonBase<MainMenuManager> {
 public:
  static constexpr const char* kSingletonObjectName = "MainMenuManager";
  using Panel = engine::Ref<AnimateTweenUsingPositionArray>;

  // Set in the scene.
  engine::Ref<engine::GameObject> waitingBG;
  engine::Ref<engine::GameObject> currentLevelPosition;
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<engine::GameObject> RateUs;

  // Filled by the screens' scripts.
  Panel MainMenuBottomBar;
  Panel LevelScreenBottomBar;
  engine::Ref<NewStoreScript> StoreMenu;
  Panel BackButton;
  Panel TopBar;
  Panel BG;
  Panel Energy;
  Panel LevelsEpisode;
  Panel LevelModes;
  // The level-up pop-up; its object carries the LevelUpScript the level end uses.
  engine::Ref<engine::GameObject> LevelUp;
  Panel ComingSoon;

  // Set while the episode screen was opened from Play.
  bool isPlayButtonPressed = false;

  // Fills `slot` with `panel` unless it still holds a live panel.
  static void register_panel(Panel& slot, AnimateTweenUsingPositionArray* panel);

  void PushMenuAct(std::shared_ptr<MenuAct> entry);
  // Pops the top entry and runs its close action; an empty stack does nothing.
  void PopMenuAct();
  void OnBackPressed();
  void OnBackButtonPressed();
  void InitiateMainMenu();
  // On the way back to "Menu", schedules the menu's rebuild.
  void LoadMenuItems();
  void OnEpisode(int episode);
  void OnPlayNew();
  void startLevel();
  void OnEnergyPressed();
  void OnStoreButtonPressed();
  void OnLevelUpScreen();
  void onRateUs();
  void moveGameModesScreenAway();
  void playClickSound();
  void showAdHook() {}
  void hideAdHook() {}

  // A level start (the tutorial road or a level window) is on its way to the
  // loading scene; further taps must neither spend nor start anything.
  bool isLevelStartPending() const { return levelStartPending; }
  void markLevelStartPending() { levelStartPending = true; }

  std::size_t backStackSize() const { return _menuActStack.size(); }

  // Slides a slot's panel to `position` (0 shown, 1 hidden); an empty slot is skipped.
  static void slide(const Panel& slot, int position);
  // The energy pop-up's way out: the bars that it hid come back.
  void restoreBarsAfterEnergy(bool fromEpisodeScreen);

  void awake() override;
  void start() override;

  static void register_methods(engine::MethodTable<MainMenuManager>& m);

 private:
  engine::Routine CheckAdLoad();
  void moveGameModesAway() { slide(LevelModes, 1); }
  // Pushes an entry whose close action is `close`.
  template <class F>
  void push(F close) {
    auto entry = std::make_shared<MenuAct>();
    entry->MenuPop.add(std::move(close));
    PushMenuAct(std::move(entry));
  }

  std::vector<std::shared_ptr<MenuAct>> _menuActStack;
  bool levelStartPending = false;
  // Set by a pop whose screen returns to the episode screen opened from Play.
  bool keepPlayButtonPressed = false;
};
