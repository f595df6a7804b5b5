// The floors a lift serves. The level definition names them; the hero's lift
// controller takes them as the member's name ("GroundFloor"), not its number.
#pragma once

#include "engine/scene/component.h"

class LiftFloors : public engine::Behaviour<LiftFloors> {
 public:
  enum class Floors { NotSelected = 0, GroundFloor = 1, FirstFloor = 2, SecondFloor = 3 };

  static const char* name(Floors f) {
    switch (f) {
      case Floors::GroundFloor:
        return "GroundFloor";
      case Floors::FirstFloor:
        return "FirstFloor";
      case Floors::SecondFloor:
        return "SecondFloor";
      case Floors::NotSelected:
        break;
    }
    return "NotSelected";
  }
};
