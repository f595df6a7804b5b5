// A value bar showing the energy; it follows the energy store's updates
// while it is enabled.
#pragma once

#include "engine/core/event.h"
#include "level_flow/filler_bar.h"

class EnergyBar : public engine::Behaviour<EnergyBar, FillerBar> {
 public:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::EventToken token_ = 0;
};
