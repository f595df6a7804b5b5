// A small health bar drawn over an object in the world while a level is in
// play: a background 28 x 8 and the fill 4 high, as wide as the fraction.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class HealthScript : public engine::Behaviour<HealthScript> {
 public:
  static constexpr float width = 28;
  static constexpr float height = 4;

  engine::Vec2 positionOffset;
  std::string bgTexture, barTexture;
  float health = 0;  // fill fraction

  void setHealth(float value) { health = value < 0 ? 0 : value; }
  void on_gui() override;

  static void register_methods(engine::MethodTable<HealthScript>& m) {
    m.add("setHealth", &HealthScript::setHealth);
  }
};
