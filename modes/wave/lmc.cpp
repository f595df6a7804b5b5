/*
 * Works out kill points and restores the wave mode's static state, which outlives any one object.
 */
#include "modes/wave/lmc.h"

#include <algorithm>

int LMC::calculateKp(const LevelData& level) {
  // The table has five kinds; a record is refused with more.
  std::size_t kinds = std::min(level.enemyCount.size(), kpArray.size());
  int kp = 0;
  // Counts of 3, 0 and 1 give 3 * 1 + 0 * 2 + 1 * 4 = 7.
  for (std::size_t k = 0; k < kinds; ++k) kp += level.enemyCount[k] * kpArray[k];
  return kp;
}

std::optional<LevelData::MissionType> LMC::missionType() {
  if (!currentLevelData) return std::nullopt;
  return currentLevelData->missionType;
}

// Repeats the initialisers in the header, so change both together.
void LMC::resetStatics() {
  g_enemyUnitsRemaining = 0;
  g_enemiesEscaped = 0;
  g_killPoint = 0;
  currentLevelData.reset();
  kpArray = {1, 2, 4, 10, 20};
  isPoliceMode = true;
  isTestMode = false;
  totalEnemyUnitsInScene = 0;
  gameplayOver = false;
}
