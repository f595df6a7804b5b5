// The bystander record of a level definition: which bystander template to
// place and how it walks once the mission starts.
#pragma once

#include <vector>

#include "enemies/civilian_ai.h"
#include "engine/core/math.h"

struct CivilianData {
  int civID = 0;
  bool isRandomMovement = false;
  float turningStay = 0;
  // The beat; when empty the template keeps its own points.
  std::vector<engine::Vec3> points;
  float movementSpeed = 0.5f;
  CivilianState State_ = CivilianState::Petrolings;
};
