// Names the gameplay scene of a level: every level plays in "Quorvale".
#pragma once

#include <string>

#include "engine/scene/component.h"

class SceneSpawnManager : public engine::Behaviour<SceneSpawnManager> {
 public:
  enum class SceneNames {
    Quorvale = 1,
    FalkrestAirPort = 2,
    FalkrestBank = 3,
    FalkrestCasino = 4,
    FalkrestHotel = 5,
    FalkrestHouse = 6,
    FalkrestShop = 7
  };
  std::string getSceneName(int /*level*/) const { return "Quorvale"; }
};
