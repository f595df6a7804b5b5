// Swaps footstep-sound objects for the levels it lists: on the listed level
// its "on" objects are switched on and then its "off" objects off.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class enableStepSoundSys : public engine::Behaviour<enableStepSoundSys> {
 public:
  std::vector<int> level;
  std::vector<engine::Ref<engine::GameObject>> onSteps, offSteps;

  void start() override;
};
