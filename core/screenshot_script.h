// Space captures the screen to "screenshot0.png", "screenshot1.png", ...
#pragma once

#include "engine/scene/component.h"

class ScreenshotScript : public engine::Behaviour<ScreenshotScript> {
 public:
  int count = 0;
  void update() override;
};
