// A flat pulse: the X and Y scale swing between 1 - `limit` and 1 + `limit`
// at `intensity` a second; switched off, the object is back at scale 1.
#pragma once

#include "engine/scene/component.h"

class ScaleAnimation : public engine::Behaviour<ScaleAnimation> {
 public:
  float offset = -1;
  float intensity = 1;
  float limit = 1;
  float sc = 0;

  void start() override;
  void update() override;
  void on_disable() override;
};
