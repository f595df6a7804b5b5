// The hero's water spray: a trigger volume that hits each guard once per entry.
#pragma once

#include "engine/scene/component.h"

class WaterController : public engine::Behaviour<WaterController> {
 public:
  float damage = 3;

  void on_trigger_enter(engine::Collider& other) override;
};
