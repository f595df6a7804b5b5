#include "level_content/tutorial_scripts.h"

#include "menus/services/ga_manager.h"

void tutorialScripts::EnemyKillTutorial1() {
  GAManager::Instance()->LogDesignEvent("Tutorial:Step3");
  if (engine::GameObject* marker = AttackTutorial.get()) marker->set_active(true);
  if (engine::GameObject* joystick = JoystickTutorial.get()) joystick->set_active(false);
  if (engine::GameObject* button = AttackButton.get()) button->set_active(true);
}
