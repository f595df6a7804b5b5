// Marks a guard created after the scene started: each enabling registers it
// with the scene's death hub.
#pragma once

#include "engine/scene/component.h"

class SpawnAbleEnemies : public engine::Behaviour<SpawnAbleEnemies> {
 public:
  void on_enable() override;
};
