// A flare that swings between two values for ever: along the world height
// (vertical) or the local x (horizontal).
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class BGFlareAnimaton : public engine::Behaviour<BGFlareAnimaton> {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };
  Direction selectedDir = Direction::Horizontal;
  float P1 = 0, P2 = 0;
  float time = 1;
  engine::Ease ease = engine::Ease::InBack;

  void start() override;
};
