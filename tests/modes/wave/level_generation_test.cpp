// The wave generators: the tiered levels by number, the weighted draw of what
// comes next, the unlocked kinds with their health, and the shuffled lists of
// a level record, and the cash a finished stage pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/play.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "modes/wave/as_level_manager.h"
#include "modes/wave/level_data_loader.h"
#include "modes/wave/level_manager.h"
#include "modes/wave/lmc.h"
#include "modes/wave/sad_level_manager.h"
#include "tests/core/core_fixture.h"

namespace {

// Checks what the wave managers compute from a level number or a level record, without playing a
// fight. Two schemes are covered side by side: LevelManager with its tiers and squads, and
// AsLevelManager with its kinds unlocked by level. A test saves a level number or passes one to
// the constructor, then compares counts, health, spawn ids and pay with fixed numbers. Because the
// saved level, the enemy total and the kill counters are shared statics, SetUp() resets them and
// keeps the preferences in memory, so no test sees what another one left.
class WaveGenerationTest : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app::reset_game_statics();
    prefs().use_memory();
  }
};

TEST_F(WaveGenerationTest, TieredLevelsBySavedLevelAndByNumber) {
  struct Case {
    int saved;   // 0: built with the level number instead
    int number;  // the level it must play
    float t1, t2, t3, t4;
    int squads, units, total;
    float healthT1, boss;
    bool isBoss;
    std::vector<int> squadList;
  };
  const std::vector<int> five{1, 1, 1, 1, 1};
  for (const Case& c : {
           Case{1, 1, 26, 0, 0, 0, 1, 27, 15, 10.1f, 400, false, five},
           Case{7, 7, 27, 6, 0, 0, 3, 36, 24, 10.72f, 400, false, five},
           Case{10, 10, 30, 9, 0, 0, 4, 43, 29, 11.05f, 500, true, five},
           Case{15, 10, 30, 9, 0, 0, 4, 43, 29, 11.05f, 500, true, five},
           Case{0, 20, 30, 9, 6, 5, 2, 52, 68, 12.20f, 600, true, {1, 1, 1, 1, 1, 1, 4, 4, 4}},
       }) {
    SCOPED_TRACE(c.number);
    // A case with saved 0 still stores level 1, so the 20 can come only from the constructor
    // argument. Comparing it with the case saved as 15 shows that the cap at ten holds for a saved
    // level and not for an explicit number.
    PreferenceManager::setLevelNumber(c.saved ? c.saved : 1);
    LevelManager level = c.saved ? LevelManager() : LevelManager(c.number);
    EXPECT_EQ(level.getCurrentLevel(), c.number);
    EXPECT_EQ(level.getEnemySoldierCount(), c.t1);
    EXPECT_EQ(level.getEnemyTankCount(), c.t2);
    EXPECT_EQ(level.getEnemyCopterCount(), c.t3);
    EXPECT_EQ(level.getEnemyCommandoCount(), c.t4);
    EXPECT_EQ(level.mTotalSquads, c.squads);
    // The units are the four tiers plus the squads, each squad counting as one: level 7 gives 27 +
    // 6 + 3 = 36, level 20 gives 30 + 9 + 6 + 5 + 2 = 52.
    EXPECT_EQ(level.getTotalEnemyUnits(), c.units);
    EXPECT_EQ(level.getCurrentLevelTotalEnemies(), c.total);
    EXPECT_NEAR(level.getEnemyHealth(LevelManager::ENEMY_T1), c.healthT1, 0.005);
    EXPECT_EQ(level.getEnemyHealth(LevelManager::ENEMY_BOSS), c.boss);
    EXPECT_EQ(level.getBossStatus(), c.isBoss);
    EXPECT_EQ(level.getEnemySquad(), c.squadList);
    // Id 0 stands for no enemy, as in the draws below, and must have no health.
    EXPECT_EQ(level.getEnemyHealth(0), 0);
  }
}

TEST_F(WaveGenerationTest, NextLevelStopsAtTenAndIsSaved) {
  // From 9 the step goes up to 10, and from 10 it must stay there. Both the manager in hand and
  // the stored number are checked, since the next default-built manager starts from the stored
  // one.
  for (int saved : {9, 10}) {
    PreferenceManager::setLevelNumber(saved);
    LevelManager level;
    level.loadNextLevel();
    EXPECT_EQ(level.getCurrentLevel(), 10);
    EXPECT_EQ(PreferenceManager::getLevelNumber(), 10);
  }
}

TEST_F(WaveGenerationTest, LevelSevenFirstDrawByItsWeights) {
  // The draws from 0 to 999 are tried one by one. Level 7 has 36 units: 27 soldiers are 750
  // thousandths, the 6 of the second tier bring the bound to about 916.7, and the 3 squads take
  // the rest. Draw 750 falls on neither side of the first bound and yields 0.
  struct Case {
    int from, to, id;
  };
  for (Case c : {Case{0, 749, 1}, Case{751, 916, 2}, Case{917, 999, -1}, Case{750, 750, 0}}) {
    for (int r = c.from; r <= c.to; ++r) {
      PreferenceManager::setLevelNumber(7);
      // Each draw needs a fresh manager, because handing out a unit lowers a count and so shifts
      // the weights for the next draw.
      LevelManager level;
      // Tiers three and four are empty at level 7, so these three fields hold the whole stock. It
      // must shrink by one for a real id and stay the same for id 0.
      const float before = level.mEnemyUnitsT1 + level.mEnemyUnitsT2 + level.mTotalSquads;
      ASSERT_EQ(level.spawnIdForDraw(r), c.id) << "r " << r;
      const float after = level.mEnemyUnitsT1 + level.mEnemyUnitsT2 + level.mTotalSquads;
      ASSERT_EQ(before - after, c.id == 0 ? 0 : 1) << "r " << r;
    }
  }
  EXPECT_TRUE(logged("750 T1 750 T2"));
}

TEST_F(WaveGenerationTest, LevelOneHandsOutSoldiersThenSquadsAndEndsWithNothing) {
  PreferenceManager::setLevelNumber(1);
  LevelManager level;
  std::vector<int> ids;
  // Id 0 ends the loop, so a generator that never ran dry would hang here. Level 1 holds 26
  // soldiers and one squad, which makes 27 ids before the 0, and the squad shows up as -1.
  for (int id = level.generateEnemySpawnId(); id != 0; id = level.generateEnemySpawnId())
    ids.push_back(id);
  // Soldiers while more than 5 are left, the one squad, then the last 5 soldiers.
  std::vector<int> expected(21, 1);
  expected.push_back(-1);
  expected.insert(expected.end(), 5, 1);
  EXPECT_EQ(ids, expected);
}

TEST_F(WaveGenerationTest, UnlockedKindsCountsHealthAndBoss) {
  struct Case {
    int level;
    std::array<int, 4> counts;
    int total;
    std::array<float, 4> health;
    float boss;  // 0: not a boss level
  };
  for (const Case& c : {Case{1, {3, 0, 0, 0}, 3, {48.0f, 56.06f, 64.15f, 68.25f}, 0},
                        Case{5, {4, 2, 1, 0}, 7, {48.33f, 56.34f, 64.4f, 68.48f}, 1950},
                        Case{7, {5, 2, 2, 2}, 11, {48.5f, 56.49f, 64.53f, 68.6f}, 0},
                        Case{10, {6, 3, 2, 2}, 13, {48.75f, 56.7f, 64.71f, 68.78f}, 2400}}) {
    SCOPED_TRACE(c.level);
    AsLevelManager level(c.level);
    EXPECT_EQ(level.getTotalEnemies(), c.total);
    for (int k = 0; k < 4; ++k) {
      // A kind that is still locked reports -1, not 0, so callers can't add these counts up
      // unchecked. The draining loop below expects such a kind zero times.
      EXPECT_EQ(level.getEnemyCount(k), c.counts[k] ? c.counts[k] : -1) << "kind " << k;
      EXPECT_NEAR(level.currentHealthArray[k], c.health[k], 0.005) << "kind " << k;
      // Level 1 overrides the health with a flat 24 for each kind, while currentHealthArray still
      // holds the scaled values such as 48.
      EXPECT_EQ(level.getEnemyHealth(k), c.level == 1 ? 24 : level.currentHealthArray[k]);
    }
    EXPECT_EQ(level.IsBossLevel(), c.boss > 0);
    if (c.boss > 0) {
      EXPECT_EQ(level.getBossHealth(), c.boss);
    }
    // Draining the manager tests the ids against the counts. The order is left open, as only the
    // number of times each kind turns up matters, and one more call after the last unit must give
    // -1.
    std::vector<int> handed;
    while (!level.isLastShark()) handed.push_back(level.generateEnemyId());
    EXPECT_EQ(level.generateEnemyId(), -1);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(std::count(handed.begin(), handed.end(), k), c.counts[k]) << "kind " << k;
  }
}

TEST_F(WaveGenerationTest, TheSavedLevelSetsTheRunsEnemyTotal) {
  PreferenceManager::setLevelNumber(7);
  // Building the manager is enough to publish the run's total: for level 7 that is 5 + 2 + 2 + 2 =
  // 11, the same length the spawn list logs.
  AsLevelManager level;
  EXPECT_EQ(level.getCurrentLevel(), 7);
  EXPECT_EQ(Constants::totalEnemies, 11);
  EXPECT_TRUE(logged("spawnid array length : 11"));
}

TEST_F(WaveGenerationTest, KillPointsAndStageBonus) {
  LevelData record;
  // The record has 19 enemies in all, so 58 can't be a plain head count.
  record.enemyCount = {10, 5, 2, 1, 1};
  EXPECT_EQ(LMC::calculateKp(record), 58);
  struct Case {
    float health;
    int plain, boss;
  };
  // The health bound is inclusive: 70 earns 4 and 69.9 only 2. A boss level adds 4 to either, and
  // both schemes must agree, though their boss levels here differ (20 and 10).
  for (Case c : {Case{70, 4, 8}, Case{69.9f, 2, 6}, Case{100, 4, 8}, Case{0, 2, 6}}) {
    EXPECT_EQ(LevelManager(7).calculateStagebonus(c.health), c.plain) << c.health;
    EXPECT_EQ(LevelManager(20).calculateStagebonus(c.health), c.boss) << c.health;
    EXPECT_EQ(AsLevelManager(7).calculateStagebonus(c.health), c.plain) << c.health;
    EXPECT_EQ(AsLevelManager(10).calculateStagebonus(c.health), c.boss) << c.health;
  }
}

TEST_F(WaveGenerationTest, RecordListsAreShuffledOnceOrRoundForEver) {
  LevelData record;
  record.enemyCount = {2, 0, 1};
  std::vector<std::vector<int>> orders;
  // Kinds 0, 0 and 2 can be ordered in three ways. With an even shuffle, twelve runs would all
  // agree about once in 177,000 times, so the check for more than one order is very unlikely to
  // fail by chance.
  for (int run = 0; run < 12; ++run) {
    SADLevelManager once(record);
    std::vector<int> got{once.generateSADEnemyId(), once.generateSADEnemyId(),
                         once.generateSADEnemyId()};
    // This list is spent after one pass, so the fourth call finds nothing.
    EXPECT_EQ(once.generateSADEnemyId(), Constants::NOT_FOUND);
    std::vector<int> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 0, 2}));
    orders.push_back(got);

    // The other generator walks the same kind of list in a circle: after three calls the fourth
    // must repeat the first.
    SADLevelManager round(record);
    int first = round.generatePABEnemyId();
    round.generatePABEnemyId();
    round.generatePABEnemyId();
    EXPECT_EQ(round.generatePABEnemyId(), first);
  }
  std::sort(orders.begin(), orders.end());
  // std::unique drops only neighbouring duplicates, hence the sort before it. What remains is the
  // number of different orders seen.
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1) << "never shuffled";
  // An empty record leaves the circular list nothing to come round to, so it has to answer
  // NOT_FOUND as well.
  SADLevelManager empty{LevelData{}};
  EXPECT_EQ(empty.generatePABEnemyId(), Constants::NOT_FOUND);
  EXPECT_EQ(empty.generateSADEnemyId(), Constants::NOT_FOUND);
}

TEST_F(WaveGenerationTest, StageCashIsAHalfToSeventhOfTheHeavyKillsAndTheBossOnTop) {
  struct Case {
    int level, copters, tanks;
    int low, high;  // the cash for draws 500 and 699
    bool tiered;    // the tiered scheme, else the unlocking one
  };
  LevelManager boss(20);
  // The boss share is read from a level 20 manager and cut to a whole number, so the expected pay
  // follows the health formula instead of repeating it.
  const int bossT4 = static_cast<int>(boss.mHealthT4);
  // The draw is a share in thousandths of the heavy kills' worth. In the first case 0.5 of 360
  // pays 180 and 0.699 of 360 is 251.64, cut to 251. The unlocking scheme pays 10 to 12 with or
  // without kills, plus the boss health of 2400 at level 10.
  for (Case c : {Case{7, 2, 1, 180, 251, true}, Case{7, 0, 0, 0, 0, true},
                 Case{20, 0, 0, bossT4, bossT4, true},
                 Case{20, 1, 0, static_cast<int>(0.5f * boss.mHealthT3) + bossT4,
                      static_cast<int>(0.699f * boss.mHealthT3) + bossT4, true},
                 Case{7, 5, 5, 10, 12, false}, Case{10, 0, 0, 2410, 2412, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.tiered ? " tiered" : ""));
    Constants::kill_count_copter = c.copters;
    Constants::kill_count_tank = c.tanks;
    LevelManager tiered(c.level);
    AsLevelManager unlocking(c.level);
    std::set<int> paid;
    // Over 200 possible draws, 3000 tries miss a given end about three times in ten million, so
    // both bounds can be checked exactly. The set keeps its values sorted, which puts the lowest
    // first and the highest last.
    for (int n = 0; n < 3000; ++n)
      paid.insert(c.tiered ? tiered.calculateStageCompletionCash()
                           : unlocking.calculateStageCompletionCash());
    EXPECT_EQ(*paid.begin(), c.low);
    EXPECT_EQ(*paid.rbegin(), c.high);
  }
}

TEST_F(WaveGenerationTest, TheRecordHolderHandsOutItsRecordsByIndexAndOutlivesTheScene) {
  world.register_scene("Elsewhere", 90, [](engine::World&) {});
  engine::GameObject* holder = world.create("LevelData");
  // The holder is switched off while the loader is added and its records are filled in, so they
  // are in place when it is switched on and registers as Instance.
  holder->set_active(false);
  auto* loader = holder->add<LevelDataLoader>();
  std::optional<LevelData> first = Methods::loadAndGetLevelData(1, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->enemyCount, (std::vector<int>{10, 2, 1, 0, 0}));
  // The copy differs from the first record only in its mission type, which is how the lookups
  // below tell which of the two was returned.
  LevelData second = *first;
  second.missionType = LevelData::MissionType::PointAtoB;
  loader->ep1 = {*first, second};
  holder->set_active(true);
  EXPECT_EQ(LevelDataLoader::Instance.get(), loader);
  ASSERT_TRUE(loader->getLevelData(1, 1));
  // The first argument makes no difference here; the second is a zero-based index into ep1, and
  // one outside the list gives a null pointer.
  EXPECT_EQ(loader->getLevelData(7, 1)->missionType, LevelData::MissionType::PointAtoB)
      << "whatever the episode";
  EXPECT_EQ(loader->getLevelData(1, 0)->missionType, LevelData::MissionType::StandAndDeliver);
  EXPECT_EQ(loader->getLevelData(1, 2), nullptr);
  EXPECT_EQ(loader->getLevelData(1, -1), nullptr);
  world.load_scene("Elsewhere");
  // The scene change needs a frame to happen. Finding the same object afterwards shows that it was
  // carried over, not created again.
  world.step_frames(1);
  EXPECT_EQ(LevelDataLoader::Instance.get(), loader);
  EXPECT_EQ(world.find("LevelData"), holder);
}

}  // namespace
