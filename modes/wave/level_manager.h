// A generated wave level by number: four tiers of units (rifle soldiers,
// tanks, helicopters, rocket soldiers) that unlock with the level, squads, a
// boss every tenth level, their health, and a weighted random choice of what
// comes next from what is left.
#pragma once

#include <vector>

class LevelManager {
 public:
  static constexpr int ENEMY_T1 = 1;
  static constexpr int ENEMY_T2 = 2;
  static constexpr int ENEMY_T3 = 3;
  static constexpr int ENEMY_T4 = 4;
  static constexpr int ENEMY_BOSS = 5;

  // The saved "Level", at most 10; the count of enemies is halved.
  LevelManager();
  // That level, with no cap and no halving.
  explicit LevelManager(int level);

  // 1 to 4: a unit of that tier; -1: a squad; 0: nothing this time.
  int generateEnemySpawnId();
  // The choice for a draw r of 0..999 on level 2 and up.
  int spawnIdForDraw(int r);
  float getEnemyHealth(int tier) const;
  int calculateStagebonus(float healthPercent) const;
  int calculateStageCompletionCash() const;
  void loadNextLevel();
  void airshooterEnemyStrategy() {}

  const std::vector<int>& getEnemySquad() const { return mSquadArray; }
  int getCurrentLevel() const { return mCurrentLevel; }
  void setCurrentLevel(int level) { mCurrentLevel = level; }
  int getCurrentLevelTotalEnemies() const { return mCurrentLevelTotalEnemies; }
  void setCurrentLevelTotalEnemies(int n) { mCurrentLevelTotalEnemies = n; }
  bool getBossStatus() const { return mBossStatus; }
  void setBossStatus(bool on) { mBossStatus = on; }
  float getTotalEnemyUnits() const { return mTotalEnemyUnits; }
  void setTotalEnemyUnits(float n) { mTotalEnemyUnits = n; }
  float getEnemySoldierCount() const { return mEnemyUnitsT1; }
  float getEnemyTankCount() const { return mEnemyUnitsT2; }
  float getEnemyCopterCount() const { return mEnemyUnitsT3; }
  float getEnemyCommandoCount() const { return mEnemyUnitsT4; }

  int mCurrentLevel = 1;
  float mTotalEnemyUnits = 0;
  float mEnemyUnitsT1 = 0, mEnemyUnitsT2 = 0, mEnemyUnitsT3 = 0, mEnemyUnitsT4 = 0;
  float mEnemyRangeT1 = 0, mEnemyRangeT2 = 0, mEnemyRangeT3 = 0, mEnemyRangeT4 = 0;
  float mEnemySquadRange = 0;
  float mHealthT1 = 0, mHealthT2 = 0, mHealthT3 = 0, mHealthT4 = 0, mHealthBoss = 0;
  int mTotalSquads = 0;
  int mSquadSize = 0;
  int mSquadsT1 = 0, mSquadsT2 = 0, mSquadsT3 = 0, mSquadsT4 = 0;
  std::vector<int> mSquadArray;
  int mCurrentLevelTotalEnemies = 0;
  bool mBossStatus = false;

 private:
  void attackStrategy();
  void healthStrategy();
  int unitsAndSquadsLeft() const;
};
