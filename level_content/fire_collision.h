// The fire trap's burning volume; the level builder sets its rate and damage.
// The hero burns every 2 s while inside; the water spray puts it out.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}

class fire_collision : public engine::Behaviour<fire_collision> {
 public:
  engine::Ref<engine::ParticleSystem> sparkles, Glow;
  float emmision_decrease_rate = 2;
  float sparkles_decrease_rate = 0, glow_decrease_rate = 0;
  float set_damage = 0;
  bool is_water = false;
  bool is_player_enter = false;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 private:
  engine::Routine putOut();
  engine::Routine burn();
};
