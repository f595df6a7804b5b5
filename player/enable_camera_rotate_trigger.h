// Marks a camera-rotate trigger with its level and angle; the marker exists
// only on its own level.
#pragma once

#include "engine/scene/component.h"

class EnableCameraRotateTrigger : public engine::Behaviour<EnableCameraRotateTrigger> {
 public:
  int currentLevel = 0;
  float angle = 90;

  void start() override;
};
