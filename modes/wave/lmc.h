// Run state of the wave mode that the shared per-run reset clears.
#pragma once

class LMC {
 public:
  static inline int g_enemiesEscaped = 0;
  static inline int totalEnemyUnitsInScene = 0;
  static inline bool gameplayOver = false;
};
