// Starts the storm a second into the level when the level is one of its rain levels.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class EnableRain : public engine::Behaviour<EnableRain> {
 public:
  engine::Ref<engine::GameObject> RainStrom;
  std::vector<int> RainLevels;

  void start() override;
  void StartRain();
  static void register_methods(engine::MethodTable<EnableRain>& m);
};
