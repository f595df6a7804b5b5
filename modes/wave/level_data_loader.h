// Holds the first episode's wave level records for the run; each one made
// becomes the instance and stays across scene loads.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "modes/wave/level_data.h"

class LevelDataLoader : public engine::Behaviour<LevelDataLoader> {
 public:
  std::vector<LevelData> ep1;
  static inline engine::Ref<LevelDataLoader> Instance;

  void awake() override;
  // The record at index `level` (the episode is not used); none outside the list.
  const LevelData* getLevelData(int episode, int level) const;
};
