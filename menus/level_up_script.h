// The level-up pop-up of the menu.
#pragma once

#include "engine/scene/component.h"

class LevelUpScript : public engine::Behaviour<LevelUpScript> {
 public:
  int levelUpScreenVal = 0;
  // Shows the pop-up for `level`, grants its one-coin reward and, while the
  // player has not answered the rate-us dialog, opens it from level 3 on.
  void ShowLevelUpScreen(int level);
};
