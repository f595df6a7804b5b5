// A flame-throwing head of the flame trap; the builder sets its timings, reach
// and damage, the flames are built on this class.
#pragma once

#include "engine/scene/component.h"

class dragon_head : public engine::Behaviour<dragon_head> {
 public:
  float flame_in_time = 0;
  float flame_out_time = 0;
  float fire_range = 0;
  float damage_cost = 0;
  bool is_in_fire = false;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<dragon_head>& m) {
    m.add("flame_in_out", &dragon_head::flame_in_out);
  }

 private:
  engine::Routine flame_in_out();
  engine::Routine burn();
};
