// The escape level's goal counter: 0 when a level starts, one more for each
// hint the hero collects. Level scripts compare it with their own targets.
#pragma once

#include "engine/scene/component.h"

class PlayerLevelEndEscape : public engine::Behaviour<PlayerLevelEndEscape> {
 public:
  static inline int HINT_COUNT = 0;

  void start() override { HINT_COUNT = 0; }
};
