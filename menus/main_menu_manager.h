// The persistent menu controller: the panels that the menu's screens hand
// it, the back stack, the click sound and the rebuild on the way back from a
// level. The screens themselves are built on this class.
#pragma once

#include <memory>
#include <vector>

#include "core/singelton_base.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "menus/menu_act.h"

class MainMenuManager : public SingeltonBase<MainMenuManager> {
 public:
  static constexpr const char* kSingletonObjectName = "MainMenuManager";

  engine::Ref<engine::GameObject> waitingBG;
  engine::Ref<engine::GameObject> currentLevelPosition;
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<engine::GameObject> RateUs;
  // The level-up pop-up; its object carries the LevelUpScript the level end uses.
  engine::Ref<engine::GameObject> LevelUp;
  bool isPlayButtonPressed = false;

  void PushMenuAct(std::shared_ptr<MenuAct> entry);
  // Pops the top entry and runs its close action; an empty stack does nothing.
  void PopMenuAct();
  void OnBackPressed();
  void OnBackButtonPressed();
  void playClickSound();
  // On the way back to "Menu", schedules the menu's rebuild.
  void LoadMenuItems();
  std::size_t backStackSize() const { return _menuActStack.size(); }

  // Rebuild steps run by name; the menu screens fill them in.
  void InitiateMainMenu() {}
  void showAdHook() {}

  static void register_methods(engine::MethodTable<MainMenuManager>& m) {
    m.add("OnBackPressed", &MainMenuManager::OnBackPressed);
    m.add("OnBackButtonPressed", &MainMenuManager::OnBackButtonPressed);
    m.add("playClickSound", &MainMenuManager::playClickSound);
    m.add("InitiateMainMenu", &MainMenuManager::InitiateMainMenu);
    m.add("showAdHook", &MainMenuManager::showAdHook);
  }

 private:
  std::vector<std::shared_ptr<MenuAct>> _menuActStack;
};
