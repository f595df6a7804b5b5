// One tile of the spike trap, rising and sinking on a cycle; the builder sets
// its timings and damage, the cycle is built on this class.
#pragma once

#include "engine/scene/component.h"

class spike_tiles : public engine::Behaviour<spike_tiles> {
 public:
  float tween_value_up = 0;
  float tween_value_down = 0;
  float up_time = 0;
  float down_time = 0;
  float damage_cost = 0;
  float up_pos_x = 0, up_pos_y = 0, up_pos_z = 0;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<spike_tiles>& m) {
    m.add("move_spikes", &spike_tiles::move_spikes);
  }

 private:
  engine::Routine move_spikes();
};
