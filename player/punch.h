// The punch ability of the character kit: it may start while the board
// allows punching and stop once it no longer does.
#pragma once

#include <string>

#include "engine/kits/character_ability.h"

class Punch : public engine::Behaviour<Punch, engine::CharacterAbility> {
 public:
  bool CanStartAbility() override;
  bool CanStopAbility() override;
  std::string GetDestinationState() override { return "myPunch.Punch"; }
};
