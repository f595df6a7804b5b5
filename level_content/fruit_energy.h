// Health that a pick-up carries: the hero's collector adds energyValue to his
// health and a hundredth of it to the health bar's fill on every touch.
#pragma once

#include "engine/scene/component.h"

class FruitEnergy : public engine::Behaviour<FruitEnergy> {
 public:
  float energyValue = 0;
};
