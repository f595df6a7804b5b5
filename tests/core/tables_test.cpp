/*
 * These tests pin down constant tables, the default values of plain records, the counter's
 * threshold rule and the backup of gun upgrades. The table and record tests read their data
 * directly and need no world. The backup test runs on the CoreTest fixture because its values live
 * in the preferences. Its order matters: values are saved, backed up, changed and then reset.
 */
#include <functional>

#include "core/counter.h"
#include "core/game_methods.h"
#include "core/game_records.h"
#include "core/guns_unlock_data.h"
#include "core/item_upgrade_manager.h"
#include "core/level_position_data.h"
#include "core/preference_manager.h"
#include "core/stat_constants.h"
#include "level_flow/level_info.h"
#include "tests/core/core_fixture.h"

namespace {

// Each table's length, first and last entries: a value lost or added in the
// middle shifts the tail and shows here.
TEST(GunTables, LengthsAndEnds) {
  // The values are held as double and read through a function, so integer and float tables of
  // different lengths fit one row type.
  struct Case {
    const char* name;
    std::size_t size;
    double first, last;
    std::function<double(int)> at;
  };
  // The returned function keeps a reference to the table, not a copy. That holds because the
  // tables have static storage and outlive the test.
  auto S = [](auto& t) {
    return [&t](int i) { return static_cast<double>(t[static_cast<std::size_t>(i)]); };
  };
  // The lengths differ between tables, so an index that is good in one may be past the end of
  // another: 28 is the last entry of GunMinDamage, while GunMaxDamage ends at 24.
  const Case cases[] = {
      {"GunMinDamage", 29, 35, 350, S(STATCONSTANTS::GunMinDamage)},
      {"GunMaxDamage", 25, 124, 620, S(STATCONSTANTS::GunMaxDamage)},
      {"GunMinZoom", 29, 8, 14, S(STATCONSTANTS::GunMinZoom)},
      {"GunMaxZoom", 25, 24, 4.5f, S(STATCONSTANTS::GunMaxZoom)},
      {"GunMinStability", 29, 40, 75, S(STATCONSTANTS::GunMinStability)},
      {"GunMaxStability", 27, 87, 75, S(STATCONSTANTS::GunMaxStability)},
      {"GunMinCapacity", 29, 5, 8, S(STATCONSTANTS::GunMinCapacity)},
      {"GunMaxCapacity", 25, 12, 14, S(STATCONSTANTS::GunMaxCapacity)},
      {"GunRateOfFire", 29, 1.5f, 0.2f, S(STATCONSTANTS::GunRateOfFire)},
      {"GunMinBarrel", 25, 2.45f, 1.2f, S(STATCONSTANTS::GunMinBarrel)},
      {"GunMaxBarrel", 25, 3.5f, 4.5f, S(STATCONSTANTS::GunMaxBarrel)},
      {"GunMinArmor", 25, 65, 1, S(STATCONSTANTS::GunMinArmor)},
      {"GunMaxArmor", 25, 165, 18, S(STATCONSTANTS::GunMaxArmor)},
      {"GunMinEngine", 25, 6, 30, S(STATCONSTANTS::GunMinEngine)},
      {"GunMaxEngine", 25, 15, 14, S(STATCONSTANTS::GunMaxEngine)},
      {"gunPurchasePriceType", 10, 1, 1, S(STATCONSTANTS::gunPurchasePriceType)},
  };
  // The function in a row hides the table's length, so the real lengths are listed here. They are
  // matched to the rows by position: a new table needs an entry in both lists, at the same place.
  const std::size_t sizes[] = {
      STATCONSTANTS::GunMinDamage.size(),    STATCONSTANTS::GunMaxDamage.size(),
      STATCONSTANTS::GunMinZoom.size(),      STATCONSTANTS::GunMaxZoom.size(),
      STATCONSTANTS::GunMinStability.size(), STATCONSTANTS::GunMaxStability.size(),
      STATCONSTANTS::GunMinCapacity.size(),  STATCONSTANTS::GunMaxCapacity.size(),
      STATCONSTANTS::GunRateOfFire.size(),   STATCONSTANTS::GunMinBarrel.size(),
      STATCONSTANTS::GunMaxBarrel.size(),    STATCONSTANTS::GunMinArmor.size(),
      STATCONSTANTS::GunMaxArmor.size(),     STATCONSTANTS::GunMinEngine.size(),
      STATCONSTANTS::GunMaxEngine.size(),    STATCONSTANTS::gunPurchasePriceType.size()};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // All tables share the checks below, so the name is what tells which one failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sizes[i], c.size);
    // Both sides are narrowed to float because a value such as 0.2f widened to double is not the
    // double 0.2.
    EXPECT_FLOAT_EQ(static_cast<float>(c.at(0)), static_cast<float>(c.first));
    EXPECT_FLOAT_EQ(static_cast<float>(c.at(static_cast<int>(c.size) - 1)),
                    static_cast<float>(c.last));
    // No entry was left to the zero fill of a short initialiser.
    for (int k = 0; k < static_cast<int>(c.size); ++k) EXPECT_NE(c.at(k), 0) << k;
  }
  // Middle samples from each side of the tables' repeats.
  EXPECT_EQ(STATCONSTANTS::GunMinDamage[12], 150);
  // Index 12 holds 124 again, the same value as index 0, so the ends alone would not show a slip
  // here.
  EXPECT_EQ(STATCONSTANTS::GunMaxDamage[12], 124);
  EXPECT_FLOAT_EQ(STATCONSTANTS::GunMinBarrel[2], 1.225f);
  EXPECT_EQ(STATCONSTANTS::GunMaxCapacity[10], 120);
  // The table has 25 entries, so 25 is the first index past the end and -1 the first before the
  // start. The checked lookup answers both with an empty optional.
  EXPECT_FALSE(STATCONSTANTS::at(STATCONSTANTS::GunMaxDamage, 25).has_value());
  EXPECT_FALSE(STATCONSTANTS::at(STATCONSTANTS::GunMaxDamage, -1).has_value());
}

TEST(GunTables, InitiallyUnlockedGuns) {
  for (int id : {1, 2, 3, 4, 13, 14, 15, 16, 26, 27, 28, 29}) {
    // The assertion stops the test at a missing id, before the lookup below asks for it.
    ASSERT_TRUE(GunsUnlockData::_GunsUnlockData.count(id)) << id;
    EXPECT_EQ(GunsUnlockData::_GunsUnlockData.at(id), 1);
  }
  // Twelve ids were checked above, so a size of 12 means that no other gun is in the table.
  EXPECT_EQ(GunsUnlockData::_GunsUnlockData.size(), 12u);
}

TEST(Records, AFreshPlacementIsAStandingFiringGuard) {
  LevelPositionData p;
  EXPECT_EQ(p.type, LevelPositionData::PositionType::STANDING);
  EXPECT_FLOAT_EQ(p.health, 10);
  EXPECT_FLOAT_EQ(p.damage, 5);
  EXPECT_EQ(p.dropType, Bonus::BonusType::NONE);
  EXPECT_EQ(p.aiID, -1);
  EXPECT_TRUE(p.is_firing_enemy);
  EXPECT_FLOAT_EQ(p.unfreezeTime, 7);
  EXPECT_EQ(p.batCount, 2);
  EXPECT_FLOAT_EQ(p.dropIncPerc, 10);

  WeaponInfo w{3, "Metal Bat", 1, 2, 1, 20, 50, 10, true};
  EXPECT_EQ(w.Clone(), w);
  EXPECT_EQ(w.ShallowCopy(), w);
}

TEST(Records, CounterPassesItsThresholdStrictly) {
  // Worked through: 1.0 is not above 1.0, so nothing fires; adding 0.5 gives 1.5, which fires and
  // goes back to 0. The extra 0.5 is dropped, not carried over.
  Counter c(1.0f);
  EXPECT_FALSE(c.Update(1.0f));  // at the threshold: not past it
  EXPECT_TRUE(c.Update(0.5f));
  EXPECT_FLOAT_EQ(c.CurVal(), 0);  // rewound
  c.SetAutoRewind(false);
  c.SetAutoStop(true);
  // Without rewinding, the value stays at 2 after firing, and the automatic stop makes the next
  // update return false however large it is.
  EXPECT_TRUE(c.Update(2));
  EXPECT_FLOAT_EQ(c.CurVal(), 2);
  EXPECT_FALSE(c.Update(5));  // stopped
  // The result is not the new state: it is false although true was passed.
  EXPECT_FALSE(c.SetRunning(true));
  c.SetToMax();
  EXPECT_FLOAT_EQ(c.GetLeftTime(), 0);
  EXPECT_EQ(GameMethods::calculateLevelKillPoints(7, 20), 140);
}

using UpgradeBackup = vtest::CoreTest;

TEST_F(UpgradeBackup, ResetRollsTheUpgradesBackAndKeepsCapacityReadable) {
  PreferenceManager::setAirGunDamage(1, 90);
  PreferenceManager::setAirGunCapacity(1, 12);
  PreferenceManager::setAirGunDamageLevel(1, 3);
  ItemUpgradeManager::itemUpgraded(100, 2);
  // This backup holds damage 90, capacity 12 and level 3. The backup key is the prefix with the
  // gun's number on the end.
  ItemUpgradeManager::LoadBackup();
  EXPECT_TRUE(ItemUpgradeManager::getIsUpgradePending());
  EXPECT_EQ(ItemUpgradeManager::getCashDelta(), 0);
  EXPECT_TRUE(prefs().has("bkpAirGunDamage1"));

  PreferenceManager::setAirGunDamage(1, 140);
  PreferenceManager::setAirGunCapacity(1, 14);
  PreferenceManager::setAirGunDamageLevel(1, 4);
  ItemUpgradeManager::itemUpgraded(300, 1);
  ItemUpgradeManager::LoadBackup();  // pending: the first backup stays
  // Reset must bring back 90, 12 and 3. Had the second LoadBackup() replaced the first, 140, 14
  // and 4 would come back instead.
  ItemUpgradeManager::Reset();

  EXPECT_FLOAT_EQ(PreferenceManager::getAirGunDamage(1), 90);
  EXPECT_EQ(PreferenceManager::getAirGunCapacity(1), 12);
  EXPECT_EQ(PreferenceManager::getAirGunDamageLevel(1), 3);
  EXPECT_FALSE(ItemUpgradeManager::getIsUpgradePending());
  EXPECT_EQ(ItemUpgradeManager::getGoldDelta(), 0);
}

}  // namespace

namespace {

TEST(UnusedRecords, StartEmptyWithADefaultLevel) {
  EXPECT_TRUE(WeaponCategory{}.categories.empty());
  // A const object without an initialiser compiles only if LevelInfo gives its members starting
  // values itself, so this line also guards those defaults.
  const LevelInfo info;
  EXPECT_EQ(info.levelNumber, 0);
  EXPECT_EQ(info.LevelSpawner.levelDuration, 180);
  EXPECT_EQ(TransitionParams{}.easing, engine::Ease::Linear);
  EXPECT_EQ(SC::P_LEVEL_3, 12);
}

}  // namespace
