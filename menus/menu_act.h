// One entry of the menu's back stack: the action that closes its screen.
#pragma once

#include "engine/core/event.h"

struct MenuAct {
  engine::Event<> MenuPop;
  void PopMenu() const { MenuPop.raise(); }
};
