// The hero's lift rides: which floor he is on, which one the level asks for
// and whether lifts work here. The builder writes the floors as their names
// ("FirstFloor"); the rides are built on this class.
#pragma once

#include <string>

#include "engine/scene/component.h"

class PlayerLiftController : public engine::Behaviour<PlayerLiftController> {
 public:
  std::string floorSelected;
  std::string currentFloor;
  bool useLiftAllow = false;
};
