#include "menus/main_menu_manager.h"

#include "core/constants.h"
#include "level_flow/switch_screen_script.h"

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
  PopMenuAct();
  isPlayButtonPressed = false;
}

void MainMenuManager::OnBackButtonPressed() {
  PopMenuAct();
  isPlayButtonPressed = false;
}

void MainMenuManager::playClickSound() {
  if (engine::AudioSource* sound = clickSound.get()) sound->play();
}

void MainMenuManager::LoadMenuItems() {
  if (SwitchScreenScript::Target != Constants::SceneName::Menu) return;
  if (Constants::isFromGame) {
    invoke("InitiateMainMenu", 3.0f);
    invoke("showAdHook", 3.0f);
  } else {
    invoke("InitiateMainMenu", 1.0f);
  }
}
