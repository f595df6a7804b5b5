// The wave mode's constants and shared run state: the level being played,
// the counters the units change as they die or get away, the kill-point
// table, and the numbers of the generated levels.
#pragma once

#include <array>
#include <optional>

#include "modes/wave/level_data.h"

class LMC {
 public:
  enum class EnemyClass { Cop = 0, Gangster = 1 };
  enum class EnemyType { Infantry = 0, Vehicle = 1, Air = 2 };
  enum class SoldierAnim { Running = 0, Fire = 1, Die = 2 };

  // Lowered by one at each unit death.
  static inline int g_enemyUnitsRemaining = 0;
  static inline int g_enemiesEscaped = 0;
  static inline int g_killPoint = 0;
  // The level being played; none unless the level's handler brings one in
  // test mode (or a scene sets it).
  static inline std::optional<LevelData> currentLevelData;
  static inline std::array<int, 5> kpArray{1, 2, 4, 10, 20};
  static inline bool isPoliceMode = true;
  static inline bool isTestMode = false;
  // Lowered at each death and each exit in a PointAtoB level.
  static inline int totalEnemyUnitsInScene = 0;
  // Set by the player's game over; every unit and aircraft gun stops on it.
  static inline bool gameplayOver = false;

  static constexpr float TIME_INTERVAL_CONSTANT = 0.01f;
  static constexpr float LEVEL_TOTAL_TIME = 60.0f;
  static constexpr int ENEMY_INTERVAL_MIN = 300;
  static constexpr int ENEMY_INTERVAL_MAX = 550;
  static constexpr float LEVEL_COMPLETION_DELAY = 0.5f;
  static constexpr int BASE_ENEMY_UNITS_T1 = 26;
  static constexpr float BASE_HEALTH_ENEMY_T1 = 10.0f;
  static constexpr int SQUAD_BASE_SIZE_T1 = 5;
  static constexpr int BASE_ENEMY_UNITS_T2 = 5;
  static constexpr float BASE_HEALTH_ENEMY_T2 = 100.0f;
  static constexpr int SQUAD_BASE_SIZE_T2 = 1;
  static constexpr int BASE_LEVEL_ENEMY_T2 = 5;
  static constexpr int BASE_ENEMY_UNITS_T3 = 2;
  static constexpr float BASE_HEALTH_ENEMY_T3 = 80.0f;
  static constexpr int SQUAD_BASE_SIZE_T3 = 2;
  static constexpr int BASE_LEVEL_ENEMY_T3 = 10;
  static constexpr int BASE_ENEMY_UNITS_T4 = 1;
  static constexpr float BASE_HEALTH_ENEMY_T4 = 200.0f;
  static constexpr int SQUAD_BASE_SIZE_T4 = 2;
  static constexpr int BASE_LEVEL_ENEMY_T4 = 15;
  static constexpr int MAX_ENEMY_IN_SCENE = 12;
  static constexpr int ENEMY_UNIT_ROTATION = 5;
  static constexpr int ENEMY_COMPLETE_CYCLE = 100;
  static constexpr int ENEMY_SQUAD_CYCLE = 20;
  static constexpr float RANDOM_SPACE = 1000.0f;
  static constexpr float BASE_HEALTH_ENEMY_BOSS = 400.0f;
  static constexpr int SOLDIER = 0;
  static constexpr int ROCKET = 1;
  static constexpr int HUMV = 2;
  static constexpr int COPTER = 3;
  static constexpr int TANK = 4;
  static constexpr int SQUAD = -1;
  static constexpr int BOSS = 4;
  static constexpr int E1_CLASSIC_MG = 0;
  static constexpr int E2_CLASSIC_ROCKET = 1;
  static constexpr int E3_PLANE_MG = 2;
  static constexpr int E4_PLANE_ROCKET = 3;
  static constexpr int E5_DRONE = 4;
  static constexpr int E6_BOMBER = 5;
  static constexpr int E7_COPTER = 6;
  static constexpr int E8_CRUISER = 7;

  // The level's kill points: each kind's count times its entry of kpArray.
  static int calculateKp(const LevelData& level);

  // The mission type of the level being played, when there is one.
  static std::optional<LevelData::MissionType> missionType();

  static void resetStatics();
};
