/*
 * Turns a level number into a complete wave. Both constructors run build(), which fills the
 * counts, the shuffled id list and the health tables, and the getters then read those results.
 * generateEnemyId() walks the list through spawnIdCounter, which nothing here rewinds, so one
 * object serves one wave.
 */
#include "modes/wave/as_level_manager.h"

#include <string>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "modes/wave/sad_level_manager.h"

AsLevelManager::AsLevelManager() : currentLevel(PreferenceManager::getLevelNumber()) {
  build();
  auto& log = engine::World::current().log();
  log.info("Counter : " + std::to_string(spawnIdCounter));
  log.info("spawnid array length : " + std::to_string(enemySpawnId.size()));
  Constants::totalEnemies = totalEnemies;
}

AsLevelManager::AsLevelManager(int level) : currentLevel(level) {
  build();
}

void AsLevelManager::build() {
  const int L = currentLevel;
  totalEnemies = 0;
  for (int k = 0; k < 4; ++k) {
    // Integer division makes the counts grow in steps: level 10 gives 3+10/3=6, 1+10/4=3, 1+10/6=2
    // and 1+10/7=2, 13 units in all.
    individualEnemyCount[k] = L >= unitUnlockLevelArray[k]
                                  ? unitStartingCountArray[k] + L / unitIncrementCountArray[k]
                                  : 0;
    totalEnemies += individualEnemyCount[k];
  }
  isBossLvl = L % BOSS_SHOW_LEVEL == 0;
  enemySpawnId = shuffled_spawn_list(individualEnemyCount);
  for (int k = 0; k < 4; ++k)
    currentHealthArray[k] =
        2 *
        (baseHealthArray[k] + static_cast<float>(L - unitUnlockLevelArray[k]) / baseHealthArray[k] +
         healthOffsetArray[k]);
  // Level 10 gives 2 * 450 + 1500 = 2400; on other levels the boss health stays 0.
  if (isBossLvl)
    currentBossHealth =
        static_cast<float>(L / BOSS_SHOW_LEVEL) * BOSS_HEALTH_STEP + BOSS_BASE_HEALTH;
}

int AsLevelManager::generateEnemyId() {
  if (isLastShark()) return -1;
  return enemySpawnId[spawnIdCounter++];
}

float AsLevelManager::getEnemyHealth(int kind) const {
  // Level 1 answers before the range check, so even an invalid kind gets 24 there.
  if (currentLevel == 1) return 24;
  if (kind < 0 || kind >= 4) return 0;
  return currentHealthArray[kind];
}

int AsLevelManager::getEnemyCount(int kind) const {
  if (kind < 0 || kind >= 4 || individualEnemyCount[kind] == 0) return -1;
  return individualEnemyCount[kind];
}

int AsLevelManager::calculateStagebonus(float healthPercent) const {
  return (healthPercent >= 70 ? 4 : 2) + (isBossLvl ? 4 : 0);
}

int AsLevelManager::calculateStageCompletionCash() const {
  float r = static_cast<float>(Methods::getRandomNumber(500, 700));
  // A draw of 500 to 699 becomes 5 or 6 after the cast, so 10 or 12 cash.
  int cash = static_cast<int>(r / 1000 * 10) * 2;
  if (isBossLvl) cash += static_cast<int>(currentBossHealth);
  return cash;
}
