/*
 * Derives a whole level from its number: the constructor runs attackStrategy, which fills a pool
 * of units per tier and a pool of squads, then has healthStrategy scale the health. After that
 * each spawn request takes one entry from a pool, so the member counts are what is still to come,
 * not what is on the field. Below level 2 the order is fixed; from level 2 a random draw picks a
 * pool in proportion to what it still holds. A squad is one pool entry, though it stands for every
 * unit listed in mSquadArray.
 */
#include "modes/wave/level_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "modes/wave/lmc.h"

namespace {

// 1.01 to the n, multiplied out in single precision as the game does.
float growth(int n) {
  float v = 1;
  for (int i = 0; i < n; ++i) v *= 1.01f;
  return v;
}

// Drops the trailing zeros of to_string's six decimals for the log: 12.500000 becomes 12.5 and
// 750.000000 becomes 750.
std::string number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

LevelManager::LevelManager() : mCurrentLevel(std::min(PreferenceManager::getLevelNumber(), 10)) {
  attackStrategy();
  // Only the reported enemy count is halved; the pools drawn from stay whole. Level 10 gives 59,
  // reported as 29.
  mCurrentLevelTotalEnemies /= 2;
}

LevelManager::LevelManager(int level) : mCurrentLevel(level) {
  attackStrategy();
  engine::World::current().log().info(std::to_string(mCurrentLevelTotalEnemies));
}

// The higher tiers are assigned only once unlocked and otherwise keep their zero initialisers, so
// this relies on running on a fresh object. Level 12 gives 27 T1, 6 T2, 3 T3 and no T4.
void LevelManager::attackStrategy() {
  const int L = mCurrentLevel;
  mEnemyUnitsT1 = static_cast<float>(LMC::BASE_ENEMY_UNITS_T1 + (L - 1) % LMC::ENEMY_UNIT_ROTATION);
  // Squads gain one T1 member every 20 levels and start over at each hundred: s is 0 at level 12
  // and 2 at level 45.
  const int s = (L % LMC::ENEMY_COMPLETE_CYCLE) / LMC::ENEMY_SQUAD_CYCLE;
  mSquadsT1 = s + LMC::SQUAD_BASE_SIZE_T1;
  // T2 goes by the level within its hundred, T3 and T4 by the level itself.
  if (L % LMC::ENEMY_COMPLETE_CYCLE > LMC::BASE_LEVEL_ENEMY_T2)
    mEnemyUnitsT2 =
        static_cast<float>((L - 1) % LMC::ENEMY_UNIT_ROTATION + LMC::BASE_ENEMY_UNITS_T2);
  if (L > LMC::BASE_LEVEL_ENEMY_T3) {
    mEnemyUnitsT3 =
        static_cast<float>((L - 1) % LMC::ENEMY_UNIT_ROTATION + LMC::BASE_ENEMY_UNITS_T3);
    if (L > LMC::BASE_LEVEL_ENEMY_T4) {
      mEnemyUnitsT4 =
          static_cast<float>((L - 1) % LMC::ENEMY_UNIT_ROTATION + LMC::BASE_ENEMY_UNITS_T4);
      mSquadsT4 = s + LMC::SQUAD_BASE_SIZE_T4;
    }
  }
  mSquadSize = mSquadsT1 + mSquadsT2 + mSquadsT3 + mSquadsT4;
  mSquadArray.clear();
  mSquadArray.insert(mSquadArray.end(), mSquadsT1, ENEMY_T1);
  mSquadArray.insert(mSquadArray.end(), mSquadsT2, ENEMY_T2);
  mSquadArray.insert(mSquadArray.end(), mSquadsT3, ENEMY_T3);
  mSquadArray.insert(mSquadArray.end(), mSquadsT4, ENEMY_T4);
  // Squads per level climb from 2 to 5 within each twenty, then drop back: level 12 has 12 / 5 + 2
  // = 4, level 20 has 2. Level 1 has a single one.
  mTotalSquads = ((L % LMC::ENEMY_COMPLETE_CYCLE) % LMC::ENEMY_SQUAD_CYCLE) / 5 + (L < 2 ? 1 : 2);
  mTotalEnemyUnits = static_cast<float>(unitsAndSquadsLeft());
  healthStrategy();
  mBossStatus = L % 10 == 0;
  // Each squad entry is swapped for its members. Level 12 has 40 entries, 4 of them squads of 5,
  // so 40 - 4 + 4 * 5 = 56 enemies.
  mCurrentLevelTotalEnemies =
      static_cast<int>(mTotalEnemyUnits - mTotalSquads + mTotalSquads * mSquadSize);
}

void LevelManager::healthStrategy() {
  const int L = mCurrentLevel;
  mHealthT1 = LMC::BASE_HEALTH_ENEMY_T1 * growth(L);
  // Growth of a later tier counts from its unlock level, so T2 at level 7 has 100 * 1.01 * 1.01,
  // about 102.
  mHealthT2 = L > 5 ? LMC::BASE_HEALTH_ENEMY_T2 * growth(L - 5) : LMC::BASE_HEALTH_ENEMY_T2;
  mHealthT3 = L > 10 ? LMC::BASE_HEALTH_ENEMY_T3 * growth(L - 10) : LMC::BASE_HEALTH_ENEMY_T3;
  mHealthT4 = L > 15 ? LMC::BASE_HEALTH_ENEMY_T4 * growth(L - 15) : LMC::BASE_HEALTH_ENEMY_T4;
  // Integer division makes the boss gain 100 per full ten levels: level 20 gives 200 + 400 = 600.
  mHealthBoss = static_cast<float>(L / 10 * 100) + LMC::BASE_HEALTH_ENEMY_BOSS;
}

int LevelManager::unitsAndSquadsLeft() const {
  return static_cast<int>(mEnemyUnitsT1 + mEnemyUnitsT2 + mEnemyUnitsT3 + mEnemyUnitsT4) +
         mTotalSquads;
}

int LevelManager::generateEnemySpawnId() {
  // Refreshed before the draw, so the stored total still includes the entry about to be taken, and
  // any value set from outside is overwritten.
  mTotalEnemyUnits = static_cast<float>(unitsAndSquadsLeft());
  if (!(mTotalEnemyUnits > 0)) return 0;
  if (mCurrentLevel < 2) {
    // Level 1 holds back five soldiers: 21 of its 26 come first, then the squad, then the last
    // five.
    if (mEnemyUnitsT1 > 5) {
      mEnemyUnitsT1 -= 1;
      return ENEMY_T1;
    }
    if (mTotalSquads >= 1) {
      mTotalSquads -= 1;
      return LMC::SQUAD;
    }
    for (auto [left, tier] :
         {std::pair{&mEnemyUnitsT2, ENEMY_T2}, std::pair{&mEnemyUnitsT3, ENEMY_T3},
          std::pair{&mEnemyUnitsT4, ENEMY_T4}})
      if (*left > 0) {
        *left -= 1;
        return tier;
      }
    mEnemyUnitsT1 -= 1;
    return ENEMY_T1;
  }
  return spawnIdForDraw(Methods::getRandomNumber(static_cast<int>(LMC::RANDOM_SPACE)));
}

int LevelManager::spawnIdForDraw(int r) {
  const float total = static_cast<float>(unitsAndSquadsLeft());
  if (!(total > 0)) return 0;
  // The ranges are cumulative shares of 1000. A fresh level 12 has upper bounds of about 675, 825,
  // 900, 900 and 1000, so a draw of 700 is a T2. An empty pool has zero width, which the strict
  // comparisons below can never match.
  mEnemyRangeT1 = mEnemyUnitsT1 / total * LMC::RANDOM_SPACE;
  mEnemyRangeT2 = mEnemyRangeT1 + mEnemyUnitsT2 / total * LMC::RANDOM_SPACE;
  mEnemyRangeT3 = mEnemyRangeT2 + mEnemyUnitsT3 / total * LMC::RANDOM_SPACE;
  mEnemyRangeT4 = mEnemyRangeT3 + mEnemyUnitsT4 / total * LMC::RANDOM_SPACE;
  mEnemySquadRange = mEnemyRangeT4 + mTotalSquads / total * LMC::RANDOM_SPACE;
  engine::World::current().log().info(std::to_string(r) + " T1 " + number(mEnemyRangeT1) + " T2 " +
                                      number(mEnemyRangeT2) + " T3 " + number(mEnemyRangeT3) +
                                      " T4 " + number(mEnemyRangeT4));
  const float x = static_cast<float>(r);
  // A draw on a boundary, or past the last range, spawns nothing this time.
  if (x < mEnemyRangeT1) {
    mEnemyUnitsT1 -= 1;
    return ENEMY_T1;
  }
  if (x > mEnemyRangeT1 && x < mEnemyRangeT2) {
    mEnemyUnitsT2 -= 1;
    return ENEMY_T2;
  }
  if (x > mEnemyRangeT2 && x < mEnemyRangeT3) {
    mEnemyUnitsT3 -= 1;
    return ENEMY_T3;
  }
  if (x > mEnemyRangeT3 && x < mEnemyRangeT4) {
    mEnemyUnitsT4 -= 1;
    return ENEMY_T4;
  }
  if (x > mEnemyRangeT4 && x < mEnemySquadRange) {
    mTotalSquads -= 1;
    return LMC::SQUAD;
  }
  // No pool was reduced, so the entry is not lost and a later draw can still pick it.
  return 0;
}

float LevelManager::getEnemyHealth(int tier) const {
  switch (tier) {
    case ENEMY_T1:
      return mHealthT1;
    case ENEMY_T2:
      return mHealthT2;
    case ENEMY_T3:
      return mHealthT3;
    case ENEMY_T4:
      return mHealthT4;
    case ENEMY_BOSS:
      return mHealthBoss;
    default:
      return 0;
  }
}

int LevelManager::calculateStagebonus(float healthPercent) const {
  return (healthPercent >= 70 ? 4 : 2) + (mBossStatus ? 4 : 0);
}

int LevelManager::calculateStageCompletionCash() const {
  // Pays out roughly half to seven tenths of the worth of the kills; the cast drops the fraction.
  float r = static_cast<float>(Methods::getRandomNumber(500, 700));
  int cash = static_cast<int>(
      r / 1000 *
      (Constants::kill_count_copter * mHealthT3 + Constants::kill_count_tank * mHealthT4));
  if (mBossStatus) cash += static_cast<int>(mHealthT4);
  return cash;
}

void LevelManager::loadNextLevel() {
  // Only the number moves on and is saved. Pools, squads and health keep the old level's values
  // until a new LevelManager is built.
  mCurrentLevel = std::min(mCurrentLevel + 1, 10);
  PreferenceManager::setLevelNumber(mCurrentLevel);
}
