// The environment scenes of the older level layout, by number.
#pragma once

#include "engine/scene/component.h"

class ScenesNames : public engine::Behaviour<ScenesNames> {
 public:
  enum class scenesName {
    Falkrest = 0,
    FalkrestAirPort = 1,
    FalkrestBank = 2,
    FalkrestCasino = 3,
    FalkrestHotel = 4,
    FalkrestHouse = 5,
    FalkrestShop = 6
  };
};
