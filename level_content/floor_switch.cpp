/*
 * Shows one of two floors and hides the other; an empty reference does not stop the other floor
 * from switching.
 */
#include "level_content/floor_switch.h"

#include "engine/scene/game_object.h"

void FloorSwitch::SwitchToDummy() {
  if (mainFloor) mainFloor->set_active(false);
  if (dummyFloor) dummyFloor->set_active(true);
}

void FloorSwitch::SwitchToMain() {
  if (mainFloor) mainFloor->set_active(true);
  if (dummyFloor) dummyFloor->set_active(false);
}
