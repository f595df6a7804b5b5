// Spikes turning about their vertical axis; each entry hurts the hero once.
#pragma once

#include "engine/scene/component.h"

class rotate_revolving_spikes : public engine::Behaviour<rotate_revolving_spikes> {
 public:
  bool is_anti_clock_wise = false;
  float float_range = 1;
  float damage_cost = 0;
  float speed = 2;
  int num = 1;  // the turning direction

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
};
