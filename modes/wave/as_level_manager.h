// The second generated wave scheme: four unit kinds unlocked by level, their
// counts growing with it, handed out once in a shuffled order, health by a
// formula and a boss every fifth level.
#pragma once

#include <array>
#include <vector>

class AsLevelManager {
 public:
  static constexpr int MINIMUM_ENEMIES = 15;
  static constexpr int MAXIMUM_ENEMIES = 150;
  static constexpr int TOTAL_ENEMIES = 4;
  static constexpr int BOSS_SHOW_LEVEL = 5;
  static constexpr float BOSS_BASE_HEALTH = 1500.0f;
  static constexpr float BOSS_HEALTH_STEP = 450.0f;

  // The saved "Level" (no cap); also sets Constants::totalEnemies.
  AsLevelManager();
  explicit AsLevelManager(int level);

  // The next kind 0..3, or -1 once every id has been handed out.
  int generateEnemyId();
  bool isLastShark() const { return spawnIdCounter >= static_cast<int>(enemySpawnId.size()); }
  // 24 on level 1, else the kind's computed health.
  float getEnemyHealth(int kind) const;
  // The kind's count, or -1 for a kind not unlocked yet.
  int getEnemyCount(int kind) const;
  bool IsBossLevel() const { return isBossLvl; }
  float getBossHealth() const { return currentBossHealth; }
  int getCurrentLevel() const { return currentLevel; }
  int getTotalEnemies() const { return totalEnemies; }
  int calculateStagebonus(float healthPercent) const;
  int calculateStageCompletionCash() const;

  bool isBossLvl = false;
  float currentBossHealth = 0;
  std::array<float, 7> baseHealthArray{24, 28, 32, 34, 30, 32, 34};
  std::array<float, 7> healthOffsetArray{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  std::array<int, 7> unitUnlockLevelArray{1, 3, 5, 7, 9, 12, 15};
  std::array<int, 7> unitStartingCountArray{3, 1, 1, 1, 1, 1, 1};
  std::array<int, 7> unitIncrementCountArray{3, 4, 6, 7, 8, 8, 10};
  int currentLevel = 1;
  int totalEnemies = 0;
  std::vector<int> individualEnemyCount = std::vector<int>(4);
  std::vector<int> enemySpawnId;
  int spawnIdCounter = 0;
  std::array<float, 4> currentHealthArray{};

 private:
  void build();
};
