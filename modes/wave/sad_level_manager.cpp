/*
 * Expands a record's unit counts into a shuffled list of kind numbers and deals them out one call
 * at a time. Both generators move the same spawnIdCounter, so a call to either one uses up a place
 * for the other.
 */
#include "modes/wave/sad_level_manager.h"

#include "core/constants.h"
#include "core/methods.h"

std::vector<int> shuffled_spawn_list(const std::vector<int>& counts) {
  std::vector<int> ids;
  // Counts {2, 0, 1} give 0, 0, 2 before the shuffle; a zero or negative count adds nothing.
  for (std::size_t kind = 0; kind < counts.size(); ++kind)
    for (int n = 0; n < counts[kind]; ++n) ids.push_back(static_cast<int>(kind));
  Methods::Shuffle(ids);
  return ids;
}

SADLevelManager::SADLevelManager(const LevelData& record)
    : individualEnemyCount(record.enemyCount),
      TOTAL_ENEMIES_TYPE(static_cast<int>(record.enemyCount.size())),
      levelData(record) {
  enemySpawnId = shuffled_spawn_list(individualEnemyCount);
  totalEnemies = static_cast<int>(enemySpawnId.size());
}

int SADLevelManager::generateSADEnemyId() {
  if (spawnIdCounter >= static_cast<int>(enemySpawnId.size())) return Constants::NOT_FOUND;
  return enemySpawnId[spawnIdCounter++];
}

int SADLevelManager::generatePABEnemyId() {
  if (enemySpawnId.empty()) return Constants::NOT_FOUND;
  if (spawnIdCounter >= static_cast<int>(enemySpawnId.size())) spawnIdCounter = 0;
  return enemySpawnId[spawnIdCounter++];
}

EnemyDO SADLevelManager::getEnemyData(int kind) const {
  // A kind outside the record's data gets a default EnemyDO instead of reading past the vector.
  if (kind < 0 || kind >= static_cast<int>(levelData.enemyData.size())) return {};
  return levelData.enemyData[kind];
}
