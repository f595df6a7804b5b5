// Reports a tank-level death once: on a counted unit it tells the level
// controller EnemyDied and takes the unit out of the field (so homing shots
// aimed at it give up); on the player's vehicle it tells PlayerDied.
#pragma once

#include "engine/scene/component.h"

class MorlunCasualty : public engine::Behaviour<MorlunCasualty> {
 public:
  bool reported = false;
  void late_update() override;
};
