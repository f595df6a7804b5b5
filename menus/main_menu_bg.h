// The menu background: hands its panel to the menu controller.
#pragma once

#include "engine/scene/component.h"

class MainMenuBG : public engine::Behaviour<MainMenuBG> {
 public:
  void start() override;
};
