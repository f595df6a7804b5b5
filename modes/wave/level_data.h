// A wave level as the editor authors it: the soldiers' look, the kind of
// mission, the player's start position and the units of each kind.
#pragma once

#include <vector>

#include "modes/wave/enemy_do.h"

namespace engine {
class JsonReader;
}

class LevelData {
 public:
  enum class UnitType { Cops = 0, Gangsters = 1 };
  // StandAndDeliver: the units come to the player and fire. PointAtoB: they
  // walk from their spawn point to an exit.
  enum class MissionType { StandAndDeliver = 0, PointAtoB = 1 };

  UnitType unitType = UnitType::Cops;
  MissionType missionType = MissionType::StandAndDeliver;
  int SADLevelPosition = 0;
  int PABLevelPosition = 0;
  int PABStartEnemyCount = 0;
  int PABEscapeCount = 0;
  float startDelay = 0;
  float levelTime = 0;
  // Units of each kind, indexed SOLDIER 0, ROCKET 1, HUMV 2, COPTER 3, TANK 4.
  std::vector<int> enemyCount;
  std::vector<EnemyDO> enemyData;

  static constexpr int MAX_KINDS = 5;
};

// Unknown fields are errors, so a misspelt field cannot drop a unit kind.
void read(engine::JsonReader& r, EnemyDO& unit);
void read(engine::JsonReader& r, LevelData& level);
