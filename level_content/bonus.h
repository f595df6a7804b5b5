// A pick-up of one kind and value, granted once to the in-game HUD when the
// hero's collector touches it. Guard drops are such pick-ups too.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class HudScript;

class Bonus : public engine::Behaviour<Bonus> {
 public:
  enum class BonusType { TIME = 0, HEALTH = 1, CASH = 2, NONE = 3 };

  BonusType bonusType = BonusType::NONE;
  int value = 0;
  engine::Ref<HudScript> hud;
  bool isBonusAwarded = false;

  void start() override;
  // Grants the value to the HUD by kind (once), then removes the pick-up.
  // Without a HUD in the scene the grant is skipped.
  void giveBonus();

  static void register_methods(engine::MethodTable<Bonus>& m) {
    m.add("giveBonus", &Bonus::giveBonus);
  }
};
