// The screen health bar: background, fill and frame drawn at fixed places.
// Its fill does not follow any health value; the widths include the margins.
#pragma once

#include <string>

#include "engine/scene/component.h"

class HealthBarScript : public engine::Behaviour<HealthBarScript> {
 public:
  std::string backgroundTexture, foregroundTexture, frameTexture;
  int healthWidth = 199, healthHeight = 30, healthMarginLeft = 41, healthMarginTop = 38;
  int frameWidth = 266, frameHeight = 65, frameMarginLeft = 10, frameMarginTop = 10;

  void on_gui() override;
  virtual void Main() {}
};
