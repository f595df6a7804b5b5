// The tank menu's four stat bars, refreshed together.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class TankUpgradesFillerBar;

class StatsPanel : public engine::Behaviour<StatsPanel> {
 public:
  std::vector<engine::Ref<TankUpgradesFillerBar>> attributeStatsFiller;

  // Redraws for the saved selection.
  void updateFillerScales();
  // Shows the vehicle at `index`, saved or not, and with it the preview of the next upgrade step.
  void updateFillerScales(int index);
  void upgradeAttributeSelectionChanged(int) {}

  void start() override;
};
