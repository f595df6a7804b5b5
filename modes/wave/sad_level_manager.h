// A level record's units as a spawn sequence: every unit of every kind once,
// in a shuffled order. A StandAndDeliver wave hands the list out once; a
// PointAtoB wave goes round it for as long as it is asked.
#pragma once

#include <vector>

#include "modes/wave/level_data.h"

class SADLevelManager {
 public:
  explicit SADLevelManager(const LevelData& record);

  // The next kind number, or 404 once the list is used up.
  int generateSADEnemyId();
  // The next kind number, round the list for ever; 404 for an empty list.
  int generatePABEnemyId();
  EnemyDO getEnemyData(int kind) const;
  int getTotalEnemies() const { return totalEnemies; }
  int getCurrentLevel() const { return currentLevel; }

  int currentLevel = 0;
  int totalEnemies = 0;
  std::vector<int> individualEnemyCount;
  std::vector<int> enemySpawnId;
  int spawnIdCounter = 0;
  int TOTAL_ENEMIES_TYPE = 0;
  LevelData levelData;
};

// count[0] copies of kind 0, then count[1] of kind 1, ..., shuffled in place
// on the world's generator.
std::vector<int> shuffled_spawn_list(const std::vector<int>& counts);
