// A slow drain of the hero's health: 1 health and 1 % of the bar every 5 s
// for as long as it lives, straight off the number (no hit, no death).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}
class HealthController;

class PlayerHealthController : public engine::Behaviour<PlayerHealthController> {
 public:
  static constexpr float kPeriod = 5;
  engine::Ref<HealthController> playerHealth;
  engine::Ref<engine::Image> playerHealthBar;

  engine::Routine DecreaseHealth();

  static void register_methods(engine::MethodTable<PlayerHealthController>& m) {
    m.add("DecreaseHealth", &PlayerHealthController::DecreaseHealth);
  }
};
