// The guns that are unlocked from the start, each mapped to the level the
// player must have reached to buy it (1 for all of them).
#pragma once

#include <map>

#include "engine/scene/component.h"

class GunsUnlockData : public engine::Behaviour<GunsUnlockData> {
 public:
  static const std::map<int, int> _GunsUnlockData;
  static constexpr int maxKeys = 10;
};
