/*
 * Checks that saved progress keeps its keys, types, defaults and limits, since a renamed key or a
 * changed type would lose what a save already holds. A table pairs keys with getters and setters,
 * and two tests walk it: one on a fresh store, one through a save file that is left and opened
 * again. The other tests cover capped levels, experience, gun stats and upgrades, saturating
 * counters and stored times. Many write a raw key through prefs() and read it through the facade,
 * so both must agree on the spelling. The selected level is static state outside the save that
 * changes which gun is read.
 */
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/preference_manager.h"
#include "core/server_preference.h"
#include "core/stat_constants.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "tests/core/core_fixture.h"

namespace {

using PM = PreferenceManager;
using SP = ServerPreference;

// The two stored number types. expect_stored compares the variant's alternative with this, because
// a getter's answer is widened to double in the table and no longer shows its type.
enum class Type { Int, Float };

// One saved value: its key, its stored type, the default its getter answers,
// the getter and a setter that stores a chosen value through the facade.
struct KeyCase {
  // The complete key as stored, index included: STARS73 stands for level 7, star 3.
  std::string key;
  Type type;
  // A double, so that one table can serve int, float and bool getters. Comparisons narrow both
  // sides back to float.
  double def;
  std::function<double()> get;
  // May ignore its argument. Setters that only raise a flag store 1 whatever they are given, so
  // such a row needs 1 in `written`.
  std::function<void(double)> set;
  // Differs from `def` in every row, so a setter that stored nothing would fail. It must also lie
  // inside any clamp of its getter, as 13 does for the escape level, which reads within 1..21.
  double written;  // what `set` stores; `get` must read it back
};

// Builds the rows afresh on each call. The lambdas hold no store of their own and go through
// static methods, so the same rows work on whichever store is current when they run. Indexed keys
// appear with one sample index each; squad keys count from one, so getSquad(2) reads HasSquad3.
std::vector<KeyCase> key_table() {
  // The setters capture these two by copy. A reference would dangle, since the returned table
  // outlives this function's locals.
  auto i = [](double v) { return static_cast<int>(v); };
  auto f = [](double v) { return static_cast<float>(v); };
  return {
      {"PlayerCash", Type::Int, 1200, [] { return PM::getPlayerCash(); },
       [=](double v) { PM::setPlayerCash(i(v)); }, -40},
      {"PlayerCoins", Type::Int, 24, [] { return PM::getPlayerCoins(); },
       [=](double v) { PM::setPlayerCoins(i(v)); }, 99},
      {"SERVER_CASH_AMOUNT", Type::Int, 1950, [] { return SP::GetCash(); },
       [=](double v) { SP::SetCash(i(v)); }, 7},
      {"SERVER_GOLD_AMOUNT", Type::Int, 5, [] { return SP::GetGold(); },
       [=](double v) { SP::SetGold(i(v)); }, 8},
      {"SERVER_TP_AMOUNT", Type::Int, 2, [] { return SP::GetTP(); },
       [=](double v) { SP::SetTP(i(v)); }, 9},
      {"SERVER_KP_AMOUNT", Type::Int, 0, [] { return SP::GetKP(); },
       [=](double v) { SP::SetKP(i(v)); }, 10},
      {"SERVER_XP_AMOUNT", Type::Int, 0, [] { return SP::GetXP(); },
       [=](double v) { SP::SetXP(i(v)); }, 11},
      {"SERVER_PURCAHSED_WEAPON_ID4", Type::Int, 0, [] { return SP::GetIsWeaponPurchased(4); },
       [](double) { SP::SetIsWeaponPurchased(4, true); }, 1},
      {"experiencePrevAfter99", Type::Int, -1, [] { return PM::getXP_Prev(); },
       [=](double v) { PM::setXP_Prev(i(v)); }, 12},
      {"EscapeLevel", Type::Int, 1, [] { return PM::getEscapeLevel(); },
       [=](double v) { PM::setEscapeLevel(i(v)); }, 13},
      {"RiotLevel", Type::Int, 1, [] { return PM::getRiotLevel(); },
       [=](double v) { PM::setRiotLevel(i(v)); }, 6},
      {"STARS73", Type::Int, 0, [] { return PM::getLevelStars(7, 3); },
       [](double) { PM::setLevelStars(7, 3); }, 1},
      {"SurvMax", Type::Int, 0, [] { return PM::getSurvivalMax(); },
       [=](double v) { PM::setSurvivalMax(i(v)); }, 14},
      {"SurvLast", Type::Int, 0, [] { return PM::getSurvLast(); },
       [=](double v) { PM::setSurvLast(i(v)); }, 15},
      {"LVL7", Type::Int, 0, [] { return PM::getLevelUnlocked(7); },
       [](double) { PM::setLevelUnlocked(7); }, 1},
      {"ORVANT_LEVEL_PLAYED5", Type::Int, 0, [] { return PM::GetHasFinishedLevel(5); },
       [](double) { PM::SetHasFinishedLevel(5, true); }, 1},
      {"Latest_Level", Type::Int, 1, [] { return PM::getLatestLevel(); },
       [=](double v) { PM::setLatestLevel(i(v)); }, 16},
      {"Level", Type::Int, 1, [] { return PM::getLevelNumber(); },
       [=](double v) { PM::setLevelNumber(i(v)); }, 17},
      {"Hunts", Type::Int, 1, [] { return PM::getHuntsNumber(); },
       [=](double v) { PM::setHuntsNumber(i(v)); }, 18},
      {"RandomLevel", Type::Int, 1, [] { return PM::getRandomLevelNumber(); },
       [=](double v) { PM::setRandomLevelNumber(i(v)); }, 19},
      {"SpecialLevel", Type::Int, 1, [] { return PM::getSpecialLevelNumber(); },
       [=](double v) { PM::setSpecialLevelNumber(i(v)); }, 20},
      {"KillShots", Type::Int, 0, [] { return PM::getKillShots(); },
       [=](double v) { PM::setKillShot(i(v)); }, 21},
      {"endTutorial", Type::Int, 0, [] { return PM::getEndTutorial(); },
       [=](double v) { PM::setEndTutorial(i(v)); }, 4},
      {"tutorialPlayer", Type::Int, 0, [] { return PM::GetTutorialPlayed(); },
       [](double) { PM::SetTutorialPlayed(); }, 1},
      {"K_Num_Till_Suggestion", Type::Int, 3, [] { return PM::getNumberOfTimesTillSuggestion(); },
       [=](double v) { PM::setNumberOfTimesTillSuggestion(i(v)); }, 2},
      {"Tag_HasPlayedBossLevelCheck9", Type::Int, 0, [] { return PM::HasPlayedLevelAlready(9); },
       [](double) { PM::HasPlayedLevel(9); }, 1},
      {"FirstTime", Type::Int, 1, [] { return PM::getFirstResultStatus(); },
       [=](double v) { PM::setFirstResultStatus(i(v)); }, 0},
      {"FirstGameLaunch", Type::Int, 0, [] { return PM::isFirstGameLaunch(); },
       [=](double v) { PM::setFirstGameLaunch(i(v)); }, 1},
      {"sound", Type::Int, 1, [] { return PM::getSoundStatus(); },
       [](double v) { PM::setSoundStatus(v != 0); }, 0},
      {"music", Type::Int, 1, [] { return PM::getMusicStatus(); },
       [](double v) { PM::setMusicStatus(v != 0); }, 0},
      {"NOTIFICATION", Type::Int, 1, [] { return PM::getNotificationStatus(); },
       [](double v) { PM::setNotificationStatus(v != 0); }, 0},
      {"Has_Rated_Us", Type::Int, 0, [] { return PM::HasRatedUs(); },
       [](double) { PM::HasRatedUs(true); }, 1},
      {"Has_LogIn", Type::Int, 0, [] { return PM::HasLogIn(); }, [](double) { PM::HasLogIn(true); },
       1},
      {"PromoWeapon", Type::Int, 0, [] { return PM::getIsPromoShown(); },
       [](double) { PM::setIsPromoShown(); }, 1},
      {"PromoWeaponTwice", Type::Int, 0, [] { return PM::getIsPromoShownTwice(); },
       [](double) { PM::setIsPromoShownTwice(); }, 1},
      {"adrenalineValue", Type::Float, 1.0, [] { return PM::getEnergyValue(); },
       [=](double v) { PM::setEnergyValue(f(v)); }, 0.25},
      {"adrenalineValueGenericshop", Type::Float, 0,
       [] { return PM::getGenericTimerValue("shop"); },
       [=](double v) { PM::setGenericTimerValue("shop", f(v)); }, 0.5},
      {"SelectedGun", Type::Int, 1, [] { return PM::getSelectedGun(); },
       [=](double v) { PM::setSelectedGun(i(v)); }, 4},
      {"ITEM_BOUGHT3", Type::Int, 0, [] { return PM::getitemBought(3); },
       [](double) { PM::setitemBought(3); }, 1},
      {"ITEM_EQUIPPED", Type::Int, 0, [] { return PM::getItemEquipped(); },
       [=](double v) { PM::setItemEquipped(i(v)); }, 2},
      {"AirGunDamage2", Type::Float, 70, [] { return PM::getAirGunDamage(2); },
       [=](double v) { PM::setAirGunDamage(2, f(v)); }, 80},
      {"AirGunZoom4", Type::Float, 1.1f, [] { return PM::getAirGunZoom(4); },
       [=](double v) { PM::setAirGunZoom(4, f(v)); }, 1.5f},
      {"AirGunStability1", Type::Float, 50, [] { return PM::getAirGunStability(1); },
       [=](double v) { PM::setAirGunStability(1, f(v)); }, 60},
      {"AirGunCapacity3", Type::Int, 8, [] { return PM::getAirGunCapacity(3); },
       [=](double v) { PM::setAirGunCapacity(3, i(v)); }, 20},
      {"AirGunDamageLevel0", Type::Int, 0, [] { return PM::getAirGunDamageLevel(0); },
       [=](double v) { PM::setAirGunDamageLevel(0, i(v)); }, 3},
      {"AirGunZoomLevel0", Type::Int, 0, [] { return PM::getAirGunZoomLevel(0); },
       [=](double v) { PM::setAirGunZoomLevel(0, i(v)); }, 3},
      {"AirGunStabilityLevel0", Type::Int, 0, [] { return PM::getAirGunStabilityLevel(0); },
       [=](double v) { PM::setAirGunStabilityLevel(0, i(v)); }, 3},
      {"AirGunCapacityLevel0", Type::Int, 0, [] { return PM::getAirGunCapacityLevel(0); },
       [=](double v) { PM::setAirGunCapacityLevel(0, i(v)); }, 3},
      {"GunUpgrading2", Type::Int, 0, [] { return PM::getGunUpgrading(2); },
       [=](double v) { PM::setGunUpgrading(2, i(v)); }, 1},
      {"AirGunRate1", Type::Int, 70, [] { return PM::getAirGunRate1(); },
       [=](double v) { PM::setAirGunRate1(i(v)); }, 1},
      {"AirGunRate2", Type::Int, 120, [] { return PM::getAirGunRate2(); },
       [=](double v) { PM::setAirGunRate2(i(v)); }, 2},
      {"AirGunRate3", Type::Int, 200, [] { return PM::getAirGunRate3(); },
       [=](double v) { PM::setAirGunRate3(i(v)); }, 3},
      {"AirGunRate4", Type::Int, 300, [] { return PM::getAirGunRate4(); },
       [=](double v) { PM::setAirGunRate4(i(v)); }, 4},
      {"AirGunRate5", Type::Int, 450, [] { return PM::getAirGunRate5(); },
       [=](double v) { PM::setAirGunRate5(i(v)); }, 5},
      {"AirGunAttack1", Type::Int, 5, [] { return PM::getAirGunAttack("AirGunAttack1"); },
       [=](double v) { PM::setAirGunAttack("AirGunAttack1", i(v)); }, 6},
      {"GrenadeGunRate", Type::Int, 10, [] { return PM::getGrenadeGunRate(); },
       [=](double v) { PM::setGrenadeGunRate(i(v)); }, 7},
      {"HasSquad3", Type::Int, 0, [] { return PM::getSquad(2); },
       [](double) { PM::setSquad(2, 1); }, 1},
      {"GunForSquad1", Type::Int, 0, [] { return PM::getGunForSquad(0); },
       [=](double v) { PM::setGunForSquad(0, i(v)); }, 9},
      {"MinesLevel", Type::Int, 1, [] { return PM::getMinesLevel(); },
       [=](double v) { PM::setMinesLevel(i(v)); }, 2},
      {"AirStrikeLevel", Type::Int, 1, [] { return PM::getAirStrikeLevel(); },
       [=](double v) { PM::setAirStrikeLevel(i(v)); }, 2},
      {"AtillaryLevel", Type::Int, 1, [] { return PM::getAtillaryLevel(); },
       [=](double v) { PM::setAtillaryLevel(i(v)); }, 2},
      {"InvisiabilityLevel", Type::Int, 1, [] { return PM::getInvisiabilityLevel(); },
       [=](double v) { PM::setInvisiabilityLevel(i(v)); }, 2},
      {"PlayerHealth", Type::Int, 100, [] { return PM::getPlayeHealth(); },
       [=](double v) { PM::setPlayerHealth(i(v)); }, 90},
      {"PlayerPower", Type::Int, 100, [] { return PM::getPlayePower(); },
       [=](double v) { PM::setPlayerPower(i(v)); }, 80},
      {"playerHasFlameThrower", Type::Int, 0, [] { return PM::GetPlayerHasFlameThrower(); },
       [](double) { PM::SetPlayerHasFlameThrower(); }, 1},
      {"WeaponEquipped", Type::Int, 0, [] { return PM::getWeaponEquipped(); },
       [](double) { PM::SetWeaponEquipped(); }, 1},
      {"FirsTimeBomb", Type::Int, 0, [] { return PM::getFirsTimeBomb(); },
       [](double) { PM::SetFirsTimeBomb(); }, 1},
      {"FirstTimeGas", Type::Int, 0, [] { return PM::getFirstTimeGas(); },
       [](double) { PM::SetFirstTimeGas(); }, 1},
      {"FirstTimeKey", Type::Int, 0, [] { return PM::getFirstTimeKey(); },
       [](double) { PM::SetFirstTimeKey(); }, 1},
      {"CCTVFirstLevel", Type::Int, 0, [] { return PM::getCCTVFirstLevel(); },
       [](double) { PM::SetCCTVFirstLevel(); }, 1},
      {"FirstLaserLevel", Type::Int, 0, [] { return PM::getFirstLaserLevel(); },
       [](double) { PM::SetFirstLaserLevel(); }, 1},
      {"FirstTimeComputer", Type::Int, 0, [] { return PM::getFirstTimeComputer(); },
       [](double) { PM::SetFirstTimeComputer(); }, 1},
      {"gamePlayFirstTime", Type::Int, 0, [] { return PM::getGamePlayFirstTwoLevels(); },
       [](double) { PM::setGamePlayFirstTwoLevels(); }, 1},
      {"CineMaticHasPlayed", Type::Int, 0, [] { return PM::getCineMaticHasPlayed(); },
       [](double) { PM::SetCineMaticHasPlayed(); }, 1},
      {"MovementTutorial", Type::Int, 0, [] { return PM::getMovementtutorial(); },
       [](double) { PM::setMovementtutorial(); }, 1},
      {"FightTutorial", Type::Int, 0, [] { return PM::getFighttutorial(); },
       [](double) { PM::setfighttutorial(); }, 1},
      {"CartTutorial", Type::Int, 0, [] { return PM::getcarttutorial(); },
       [](double) { PM::setcarttutorial(); }, 1},
      {"SuperMoveTutorial", Type::Int, 0, [] { return PM::getSuperMovetutorial(); },
       [](double) { PM::setSuperMoveTutorial(); }, 1},
      {"magicMoveTutorial", Type::Int, 0, [] { return PM::getMagicMovetutorial(); },
       [](double) { PM::setMagicMovetutorial(); }, 1},
      {"FireTutorial", Type::Int, 0, [] { return PM::GetFireExtinguisherTutorial(); },
       [](double) { PM::SetFireExtinguisherTutorial(); }, 1},
      {"climbTreeTutorial", Type::Int, 0, [] { return PM::getClimbTutorial(); },
       [](double) { PM::setClimbTutorial(); }, 1},
      {"gunFireTutorial", Type::Int, 0, [] { return PM::GetGunFireTutorial(); },
       [](double) { PM::SetGunFireTutorial(); }, 1},
      {"AxeTutorial", Type::Int, 0, [] { return PM::getAxeTutorial(); },
       [](double) { PM::setAxeTutorial(); }, 1},
      {"MustDie", Type::Int, 0, [] { return PM::getMustDie(); }, [](double) { PM::setMustDie(); },
       1},
      {"Tutorial", Type::Int, 0, [] { return PM::getTutorial(); },
       [](double) { PM::setTutorial(); }, 1},
      {"EnterCodeTutorial", Type::Int, 0, [] { return PM::getEnterCodeTutorial(); },
       [](double) { PM::setEnterCodeTutorial(); }, 1},
      {"hiddenObjectsTutorial", Type::Int, 0, [] { return PM::getHiddenObjectsTutorial(); },
       [](double) { PM::setHiddenObjectsTutorial(); }, 1},
      {"getUseHiddenObjectsTutorial", Type::Int, 0,
       [] { return PM::getUseHiddenObjectsTutorial(); },
       [](double) { PM::setUseHiddenObjectsTutorial(); }, 1},
      {"SelfieTutorial", Type::Int, 0, [] { return PM::getSelfieTutorial(); },
       [](double) { PM::setSelfieTutorial(); }, 1},
      {"firsttimesurvunlocked", Type::Int, 0, [] { return PM::getFirstTimeSurvUnlocked(); },
       [](double) { PM::setFirstTimeSurvUnlocked(); }, 1},
      {"firsttimeriotunlocked", Type::Int, 0, [] { return PM::getFirstTimeRiotUnlocked(); },
       [](double) { PM::setFirstTimeRiotUnlocked(); }, 1},
      {"SurvUnlocked", Type::Int, 0, [] { return PM::getSurvUnlocked(); },
       [](double) { PM::setSurvUnlocked(); }, 1},
      {"RiotUnlocked", Type::Int, 0, [] { return PM::getRiotUnlocked(); },
       [](double) { PM::setRiotUnlocked(); }, 1},
      {"ORVANT_GAMEPLAY_TUTORIAL", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial(); },
       [](double v) { OrvantTutorialPreferenceManager::SetHasBeenThroughGamePlayTutorial(v != 0); },
       1},
      {"ORVANT_GAMEPLAY_TUTORIAL2", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial2(); },
       [](double v) {
         // Any nonzero number turns into true, which is then stored as the integer 1 in `written`.
         OrvantTutorialPreferenceManager::SetHasBeenThroughGamePlayTutorial2(v != 0);
       },
       1},
      {"ORVANT_GAMEPLAY_TUTORIAL3", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial3(); },
       [](double v) {
         OrvantTutorialPreferenceManager::SetHasBeenThroughGamePlayTutorial3(v != 0);
       },
       1},
      {"ORVANT_GAMEPLAY_STICKYBOMB_TUTORIAL", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughSquadChangeTutorial(); },
       [](double v) {
         // The accessors speak of a squad change while the key says STICKYBOMB. The key is what
         // existing saves hold, so it has to keep this spelling even if the methods are renamed.
         OrvantTutorialPreferenceManager::SetHasBeenThroughSquadChangeTutorial(v != 0);
       },
       1},
      {"ORVANT_GAMEPLAY_MOVEMENTTUTORIAL", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayMovementTutorial(); },
       [](double v) {
         OrvantTutorialPreferenceManager::SetHasBeenThroughGamePlayMovementTutorial(v != 0);
       },
       1},
      {"ORVANT_MENU_TUTORIAL", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughMenuTutorial(); },
       [](double v) { OrvantTutorialPreferenceManager::SetHasBeenThroughMenuTutorial(v != 0); }, 1},
      {"ORVANT_STORE_TUTORIAL", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorial(); },
       [](double v) { OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorial(v != 0); },
       1},
      {"ORVANT_STORE_TUTORIAL_BUY_GUN", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorialBuyGun(); },
       [](double v) {
         OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorialBuyGun(v != 0);
       },
       1},
      {"ORVANT_STORE_TUTORIAL_HIRE_SQUAD", Type::Int, 0,
       [] { return OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorialHireSquad(); },
       [](double v) {
         OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorialHireSquad(v != 0);
       },
       1},
  };
}

// Fixture for the saved-progress tests. It fixes the selected level before each test, and it can
// hand out save files that are deleted again afterwards.
class SavedProgress : public vtest::CoreTest {
 protected:
  // The base set-up comes first, so nothing it does can replace the level chosen after it. With a
  // level below 3 the SelectedGun row would read 12 instead of its default 1 and its written 4.
  void SetUp() override {
    CoreTest::SetUp();
    // Gun 12 is forced below level 3; the table reads the stored gun.
    Constants::Selected_Level = 5;
  }

  // The stored value under `key` has the expected type and number.
  void expect_stored(const KeyCase& c) {
    // A copy of the whole save, which keeps the iterator below valid for as long as the checks
    // need it.
    auto all = prefs().all();
    auto it = all.find(c.key);
    // The fatal checks protect the dereference and std::get that follow them. They return from
    // this helper only, so the calling test goes on with its next check.
    ASSERT_NE(it, all.end()) << c.key << " was not written under its own key";
    if (c.type == Type::Int) {
      ASSERT_TRUE(std::holds_alternative<int>(it->second)) << c.key << " should be an integer";
      EXPECT_EQ(std::get<int>(it->second), static_cast<int>(c.written)) << c.key;
    } else {
      // A float key that was saved as an integer fails here even when the numbers are equal.
      ASSERT_TRUE(std::holds_alternative<float>(it->second)) << c.key << " should be a float";
      EXPECT_FLOAT_EQ(std::get<float>(it->second), static_cast<float>(c.written)) << c.key;
    }
  }

  // Returns a path where no file exists yet and books it for removal in TearDown. The process id
  // keeps test runs side by side from sharing a file. Use each name once per test, because a
  // second call with the same name deletes the file again.
  std::string temp_save(const char* name) {
    auto path = std::filesystem::temp_directory_path() /
                (std::string("vostrand_core_") + name + "_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    cleanup_.push_back(path.string());
    return path.string();
  }
  void TearDown() override {
    // The store is moved off the file before the file is deleted. The suffixes name the
    // write-ahead log and shared-memory files that SQLite keeps beside a database. Removing a path
    // that does not exist only returns false, so files that were never created do no harm.
    prefs().use_memory();
    for (const auto& p : cleanup_)
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(p + suffix);
  }
  // Main paths given out by temp_save; TearDown adds the suffixes of the side files.
  std::vector<std::string> cleanup_;
};

// Walks the table on one store without clearing it, so each default is read after all earlier rows
// have been written. A setter that also changed the key of a later row would make that row's
// default check fail.
TEST_F(SavedProgress, EveryKeyReadsItsDefaultOnAFreshStoreAndStoresItsOwnType) {
  for (const KeyCase& c : key_table()) {
    SCOPED_TRACE(c.key);
    EXPECT_FLOAT_EQ(static_cast<float>(c.get()), static_cast<float>(c.def));
    // The raw store is checked between the write and the read back. A getter and setter that
    // shared the same wrong key would agree with each other, and only expect_stored would notice.
    c.set(c.written);
    expect_stored(c);
    EXPECT_FLOAT_EQ(static_cast<float>(c.get()), static_cast<float>(c.written));
  }
}

// Covers the way to disk and back in stages: defaults in a new file, a write of every row,
// defaults again in memory, and the written values once the file is reopened.
TEST_F(SavedProgress, EveryKeySurvivesReopeningTheSaveFile) {
  const std::string path = temp_save("reopen");
  // A failed open ends the test, because the checks after it would then say nothing about the
  // file.
  ASSERT_TRUE(prefs().open_file(path, world.log()));
  for (const KeyCase& c : key_table())
    EXPECT_FLOAT_EQ(static_cast<float>(c.get()), static_cast<float>(c.def))
        << c.key << " in a new file";
  // All rows are written before any is read back, so two rows that shared a key would show up
  // after the reopening: the later value would have replaced the earlier one.
  for (const KeyCase& c : key_table()) c.set(c.written);

  // Memory starts empty, so the defaults must return here. Values seen after the next open can
  // then only have come from the file.
  prefs().use_memory();
  for (const KeyCase& c : key_table())
    EXPECT_FLOAT_EQ(static_cast<float>(c.get()), static_cast<float>(c.def))
        << c.key << " in memory";

  ASSERT_TRUE(prefs().open_file(path, world.log()));
  for (const KeyCase& c : key_table()) {
    SCOPED_TRACE(c.key);
    EXPECT_FLOAT_EQ(static_cast<float>(c.get()), static_cast<float>(c.written));
    expect_stored(c);
  }
}

// Pins how a number is joined to a key name. Saves depend on these exact spellings, so adding a
// separator would orphan the stored values.
TEST_F(SavedProgress, IndexedKeysAppendTheNumberWithoutASeparator) {
  PM::setLevelStars(12, 3);
  EXPECT_TRUE(prefs().has("STARS123"));
  // Level 1 star 23 lands on the same key; real star ids 1..3 never collide.
  EXPECT_EQ(PM::getLevelStars(1, 23), 1);
  // STARS121 and STARS12 are keys of their own: sharing a beginning with STARS123 does not make
  // them match.
  EXPECT_EQ(PM::getLevelStars(12, 1), 0);
  EXPECT_EQ(PM::getLevelStars(1, 2), 0);

  // The minus sign becomes part of the key, so a negative index is stored under its own name and
  // does not fall on another gun.
  PM::setAirGunDamage(-1, 3.0f);
  EXPECT_TRUE(prefs().has("AirGunDamage-1"));
  // Squad indices start at 0 but their keys at 1, so index 0 is saved as HasSquad1 and index 4 as
  // GunForSquad5.
  PM::setSquad(0, 1);
  EXPECT_TRUE(prefs().has("HasSquad1"));
  PM::setGunForSquad(4, 2);
  EXPECT_TRUE(prefs().has("GunForSquad5"));
  PM::setLevelUnlocked(7);
  EXPECT_TRUE(prefs().has("LVL7"));
}

// The raw values are chosen to tell the comparisons apart: 2 passes `> 0` but fails `== 1`, and -1
// passes `!= 0` but fails the other two. Unifying the getters would make them read such saves
// differently.
TEST_F(SavedProgress, FlagGettersKeepTheirOwnTests) {
  prefs().set_int("HasSquad1", 2);              // "> 0"
  prefs().set_int("ITEM_BOUGHT3", 2);           // "== 1"
  prefs().set_int("ORVANT_MENU_TUTORIAL", -1);  // "!= 0"
  prefs().set_int("sound", 2);                  // "== 1"
  EXPECT_TRUE(PM::getSquad(0));
  EXPECT_FALSE(PM::getitemBought(3));
  EXPECT_TRUE(OrvantTutorialPreferenceManager::GetHasBeenThroughMenuTutorial());
  EXPECT_FALSE(PM::getSoundStatus());
  // A negative number separates `> 0` from `!= 0`, which the 2 above could not do.
  prefs().set_int("HasSquad1", -3);
  EXPECT_FALSE(PM::getSquad(0));
}

// Each name is an overload pair: with an argument it stores, without one it reads. The argument's
// value does not matter, so passing false cannot take the flag back.
TEST_F(SavedProgress, RatingOrLoggingInStoresOneWhateverIsAssigned) {
  PM::HasRatedUs(false);
  // The fallback of -9 is a value the setter does not store, so a missing key cannot pass for a
  // written one.
  EXPECT_EQ(prefs().get_int("Has_Rated_Us", -9), 1);
  EXPECT_TRUE(PM::HasRatedUs());
  PM::HasLogIn(false);
  EXPECT_EQ(prefs().get_int("Has_LogIn", -9), 1);
}

// The rows lie above the cap, on it and below it. An escape level of 25 reads as 21 and a riot
// level of 9 as 8, while 21 and 8 come back unchanged. Only the reading is checked here, not the
// number kept in the save.
TEST_F(SavedProgress, EscapeAndRiotLevelsAreCapped) {
  struct Case {
    int stored_escape, read_escape, stored_riot, read_riot;
  };
  for (Case c : {Case{25, 21, 9, 8}, Case{21, 21, 8, 8}, Case{3, 3, 2, 2}}) {
    PM::setEscapeLevel(c.stored_escape);
    PM::setRiotLevel(c.stored_riot);
    EXPECT_EQ(PM::getEscapeLevel(), c.read_escape) << c.stored_escape;
    EXPECT_EQ(PM::getRiotLevel(), c.read_riot) << c.stored_riot;
  }
}

// The 12 is an override made on reading. The stored choice of 3 is not replaced, and it comes back
// as soon as the selected level reaches 3.
TEST_F(SavedProgress, SelectedGunIsTwelveBelowLevelThree) {
  PM::setSelectedGun(3);
  for (int level : {1, 2}) {
    Constants::Selected_Level = level;
    EXPECT_EQ(PM::getSelectedGun(), 12) << "level " << level;
  }
  for (int level : {3, 4, 21}) {
    Constants::Selected_Level = level;
    EXPECT_EQ(PM::getSelectedGun(), 3) << "level " << level;
  }
  // The selected level is still 21 from the loop above, so this reads the reset value and not the
  // forced 12.
  PM::ResetGunSelection();
  EXPECT_EQ(PM::getSelectedGun(), 1);
}

// Follows the chain from escape level to experience to player level and its limit. Escape level 5
// gives 560 experience, which is exactly the first limit, so the player is already at level 2 and
// the next limit is 980. Level 2 gives only 100 and stays at player level 1.
TEST_F(SavedProgress, ExperienceFollowsTheEscapeLevelAndStaysInsideItsTable) {
  struct Case {
    int escape_level, xp, player_level, limit;
  };
  const Case cases[] = {
      {1, 0, 1, 560},
      {2, 100, 1, 560},
      {5, 560, 2, 980},
      {6, 760, 2, 980},
      {21, 7080, 8, 7200},
      // Hand-edited saves: the escape level reads as held within 1..21.
      {30, 7080, 8, 7200},
      {99, 7080, 8, 7200},
      {0, 0, 1, 560},
      {-7, 0, 1, 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escape_level);
    // Written past the setter, as a changed save file would hold it, so the holding within 1..21
    // has to happen on reading.
    prefs().set_int("EscapeLevel", c.escape_level);
    // No row expects -100, so an output parameter that was never filled in fails the checks below.
    int xp = -100, limit = -100;
    EXPECT_EQ(PM::getXP(), c.xp);
    EXPECT_EQ(Constants::getPlayerXp(), c.xp);
    EXPECT_EQ(PM::getXP_LEVEL(xp, limit), c.player_level);
    EXPECT_EQ(xp, c.xp);
    EXPECT_EQ(limit, c.limit);
    // The overload without output parameters must give the same level as the one that fills them.
    EXPECT_EQ(PM::getXP_LEVEL(), c.player_level);
  }
}

// Up to the end of the table a limit is exclusive: 559 is still level 1 and 560 opens level 2.
// Past the table it is inclusive: 2193258 is still level 101 and 2193259 opens 102. Between them
// the level jumps from 91 to 100 at 2127234, where the limit equals the experience itself.
TEST_F(SavedProgress, PlayerLevelAtAndPastTheEdgesOfItsTable) {
  struct Case {
    int xp, level, limit;
  };
  const Case cases[] = {
      {-2, 0, -1},
      {-1, 1, 560},
      {559, 1, 560},
      {560, 2, 980},
      {2062361, 90, 2062362},
      {2062362, 91, 2127234},
      {2127233, 91, 2127234},
      {2127234, 100, 2127234},
      {2127235, 101, 2193258},
      {2193258, 101, 2193258},
      {2193259, 102, 2260434},
  };
  for (const Case& c : cases) {
    int limit = 0;
    EXPECT_EQ(PM::levelForXp(c.xp, limit), c.level) << c.xp;
    EXPECT_EQ(limit, c.limit) << c.xp;
  }
  // A huge experience ends the climb without overflowing the threshold.
  int limit = 0;
  // The exact level is left open and only has to lie past the table. The limit is pinned: it holds
  // at INT32_MAX instead of wrapping round to a negative number, which could keep a climb from
  // ending.
  EXPECT_GT(PM::levelForXp(INT32_MAX, limit), 101);
  EXPECT_EQ(limit, INT32_MAX);
}

// With nothing saved, a getter falls back to the base stat for the gun's index. Index 28 is the
// last with an entry; 29 and -1 lie just outside on either side and must answer 0 instead of
// reading beyond the tables.
TEST_F(SavedProgress, GunStatsDefaultToTheGunsBaseStat) {
  struct Case {
    int index;
    float damage, zoom, stability;
    int capacity;
    float rate;
  };
  const Case cases[] = {
      {0, 35, 8, 40, 5, 1.5f},    {12, 150, 12, 10, 5, 0.8f},
      {28, 350, 14, 75, 8, 0.2f},  // the last entry of the base tables
      {29, 0, 0, 0, 0, 0},         // past them: nothing to read, 0
      {-1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_FLOAT_EQ(PM::getAirGunDamage(c.index), c.damage);
    EXPECT_FLOAT_EQ(PM::getAirGunZoom(c.index), c.zoom);
    EXPECT_FLOAT_EQ(PM::getAirGunStability(c.index), c.stability);
    EXPECT_EQ(PM::getAirGunCapacity(c.index), c.capacity);
    EXPECT_FLOAT_EQ(PM::getAirGunRateOfFire(c.index), c.rate);
  }
}

// An upgrade is stored only if the current value plus the step is strictly below the maximum. The
// first one passes with 35 + 10 = 45 against 124, and it starts from the base stat because nothing
// has been saved yet.
TEST_F(SavedProgress, AnUpgradeIsStoredOnlyWhileItStaysBelowTheMaximum) {
  // Gun 1 (index 0): damage 35..124.
  PM::upgradeAirGunDamage(0, 10);
  EXPECT_FLOAT_EQ(PM::getAirGunDamage(0), 45);
  EXPECT_TRUE(logged("Upgrading++++++++"));

  PM::setAirGunDamage(0, 123);
  // The line logged by the first upgrade has to go, or the check that nothing was logged would
  // fail.
  world.log().clear();
  PM::upgradeAirGunDamage(0, 1);  // would reach 124 exactly
  EXPECT_FLOAT_EQ(PM::getAirGunDamage(0), 123);
  EXPECT_FALSE(logged("Upgrading"));
  PM::upgradeAirGunDamage(0, 0);  // stays below: stored again and logged
  EXPECT_FLOAT_EQ(PM::getAirGunDamage(0), 123);
  EXPECT_TRUE(logged("Upgrading++++++++"));

  // Gun 13 starts above its maximum (150 against 124): never upgraded.
  PM::upgradeAirGunDamage(12, 1);
  // The missing key is the proof here, since the getter would answer the base of 150 whether or
  // not something had been stored.
  EXPECT_FALSE(prefs().has("AirGunDamage12"));

  // One upgrade with the stat read just before and just after it; equal numbers mean a refusal.
  struct Case {
    const char* key;
    std::function<void()> upgrade;
    std::function<double()> get;
    double before, after;
  };
  // The rows come in pairs and depend on their order, as the second starts from what the first
  // stored. Zoom takes 8 + 15.9 = 23.9 and then refuses 24.4. Stability takes 40 + 46 = 86 and
  // refuses 87. Capacity takes 5 + 6 = 11 and refuses 12.
  const Case others[] = {
      {"AirGunZoom0", [] { PM::upgradeAirGunZoom(0, 15.9f); }, [] { return PM::getAirGunZoom(0); },
       8, 23.9},
      {"AirGunZoom0", [] { PM::upgradeAirGunZoom(0, 0.5f); }, [] { return PM::getAirGunZoom(0); },
       23.9, 23.9},
      {"AirGunStability0", [] { PM::upgradeAirGunStability(0, 46); },
       [] { return PM::getAirGunStability(0); }, 40, 86},
      {"AirGunStability0", [] { PM::upgradeAirGunStability(0, 1); },
       [] { return PM::getAirGunStability(0); }, 86, 86},
      {"AirGunCapacity0", [] { PM::upgradeAirGunCapacity(0, 6); },
       [] { return PM::getAirGunCapacity(0); }, 5, 11},
      {"AirGunCapacity0", [] { PM::upgradeAirGunCapacity(0, 1); },
       [] { return PM::getAirGunCapacity(0); }, 11, 11},
  };
  for (const Case& c : others) {
    SCOPED_TRACE(c.key);
    // The tolerance is needed because the sums are rounded as floats while the rows hold doubles,
    // and 23.9 has no exact form in either.
    EXPECT_NEAR(c.get(), c.before, 1e-4);
    c.upgrade();
    EXPECT_NEAR(c.get(), c.after, 1e-4);
  }
}

// A gun without a maximum is treated as not upgradable, not as unlimited. The base stat is
// confirmed first, so the refusals cannot be put down to a gun that has no stats at all.
TEST_F(SavedProgress, AGunWithoutAMaximumRefusesUpgradesWithALogLine) {
  // Index 26 has a base stat but no damage maximum (the maxima end at 24).
  ASSERT_FLOAT_EQ(PM::getAirGunDamage(26), 350);
  PM::upgradeAirGunDamage(26, 1);
  PM::upgradeAirGunZoom(26, 1);
  PM::upgradeAirGunCapacity(26, 1);
  // The keys are checked instead of the getters, so that even writing back an unchanged base stat
  // would count as a failure.
  EXPECT_FALSE(prefs().has("AirGunDamage26"));
  EXPECT_FALSE(prefs().has("AirGunZoom26"));
  EXPECT_FALSE(prefs().has("AirGunCapacity26"));
  EXPECT_TRUE(logged("Upgrade refused: gun index 26 has no maximum damage"));
  // Stability's maximum reaches index 26 (75): 75 + 1 is not below it.
  PM::upgradeAirGunStability(26, 1);
  EXPECT_FALSE(prefs().has("AirGunStability26"));
  // Index 99 lies past the stability maxima as well, so it gets the refusal that names the missing
  // maximum.
  PM::upgradeAirGunStability(99, 1);
  EXPECT_TRUE(logged("Upgrade refused: gun index 99 has no maximum stability"));
}

// The test looks at the step count before the upgrade, not at the sum. 9 still passes and becomes
// 9 + 2 = 11, and 11 no longer passes. A count can therefore end above 9, or above 10 when the
// increase is larger than one.
TEST_F(SavedProgress, UpgradeStepsRiseOnlyWhileAtMostNine) {
  PM::setAirGunZoomLevel(1, 9);
  PM::upgradeAirGunZoomLevel(1, 2);
  EXPECT_EQ(PM::getAirGunZoomLevel(1), 11);
  PM::upgradeAirGunZoomLevel(1, 2);
  EXPECT_EQ(PM::getAirGunZoomLevel(1), 11);
  PM::upgradeAirGunDamageLevel(0, 1);
  EXPECT_EQ(PM::getAirGunDamageLevel(0), 1);
}

// Changes are added to the defaults and may take a balance below zero: 1200 - 1300 = -100 cash, 24
// + 1 - 30 = -5 coins and 5 - 7 = -2 gold. These methods do not ask whether the balance is enough,
// so a caller that must not overdraw has to compare first.
TEST_F(SavedProgress, CountersAddWithoutBounds) {
  PM::decrementPlayerCash(1300);
  EXPECT_EQ(PM::getPlayerCash(), -100);
  // Constants and PreferenceManager work on the same coin balance: a change through one is read
  // through the other.
  Constants::incrementPlayerCoins(1);
  EXPECT_EQ(PM::getPlayerCoins(), 25);
  Constants::decrementPlayerCoins(30);
  EXPECT_EQ(Constants::getPlayerCoins(), -5);
  SP::AddGold(-7);
  EXPECT_EQ(SP::GetGold(), -2);
  // Kill shots start from 0, the invisibility level from 1 and health from 100, which gives 3, 3
  // and 70.
  PM::upgradeKillShots(3);
  PM::upgradeInvisiabilityLevel(2);
  PM::UpdatePlayerHealth(-30);
  EXPECT_EQ(PM::getKillShots(), 3);
  EXPECT_EQ(PM::getInvisiabilityLevel(), 3);
  EXPECT_EQ(PM::getPlayeHealth(), 70);
}

// A result outside the integer range is held at the nearer end. Signed overflow is undefined in
// C++, and a wrapped sum would turn a large balance into a debt.
TEST_F(SavedProgress, CountsHoldAtTheEndsOfTheIntegerRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<int()> read;
    int expected;
  };
  // Each row sets its own starting value in `change`, so the order does not matter. Taking kMin
  // from 0 gives 2147483648, one more than kMax, and is held at kMax. Turning the decrease into an
  // increase by negating kMin as an int would already overflow.
  const Case cases[] = {
      {"coins up", [] { PM::setPlayerCoins(kMax - 1), PM::incrementPlayerCoins(5); },
       [] { return PM::getPlayerCoins(); }, kMax},
      {"coins down", [] { PM::setPlayerCoins(kMin + 1), PM::decrementPlayerCoins(5); },
       [] { return PM::getPlayerCoins(); }, kMin},
      {"coins down by the lowest", [] { PM::setPlayerCoins(0), PM::decrementPlayerCoins(kMin); },
       [] { return PM::getPlayerCoins(); }, kMax},
      {"cash up", [] { PM::setPlayerCash(kMax), PM::incrementPlayerCash(kMax); },
       [] { return PM::getPlayerCash(); }, kMax},
      {"kill shots", [] { PM::setKillShot(kMax), PM::upgradeKillShots(1); },
       [] { return PM::getKillShots(); }, kMax},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(c.read(), c.expected) << c.what;
  }
}

// The values are stored raw, past the setters, so the range has to be kept by the getters. Escape
// levels are held within 1..21 and energy within 0..1.
TEST_F(SavedProgress, SavedValuesOutsideTheirMeaningReadClampedIntoRange) {
  constexpr int kMin = std::numeric_limits<int>::min();
  // The first pair gives the element type that the bare braces after it take on. 12 stands for a
  // value inside the range, which must come back untouched.
  for (auto [stored, read] : {std::pair{0, 1}, {-5, 1}, {kMin, 1}, {999, 21}, {12, 12}}) {
    prefs().set_int("EscapeLevel", stored);
    EXPECT_EQ(PM::getEscapeLevel(), read) << stored;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN fails every ordered comparison, so a plain clamp could let it through. It reads as 1.0,
  // the same as a missing value, while -3 becomes 0 and 7 becomes 1.
  for (auto [stored, read] : {std::pair{nan, 1.0f}, {-3.0f, 0.0f}, {7.0f, 1.0f}, {0.4f, 0.4f}}) {
    prefs().set_float("adrenalineValue", stored);
    EXPECT_EQ(PM::getEnergyValue(), read) << stored;
  }
}

// Asking is what counts: each call raises the stored number, including the one that answers false,
// so six calls leave 6. Code that asks twice for one prompt would use up two of the five.
TEST_F(SavedProgress, TheLeaderboardPromptCountsItsFirstFiveCalls) {
  for (int call = 0; call < 5; ++call) EXPECT_TRUE(PM::ShouldShowLeaderboard()) << call;
  EXPECT_FALSE(PM::ShouldShowLeaderboard());
  EXPECT_EQ(prefs().get_int("LEADERBOARDCOUNT", 0), 6);
}

// Nothing has been saved when the first two getters are asked, so their true cannot come from a
// stored flag.
TEST_F(SavedProgress, TutorialShownGettersAnswerTrueWithoutReading) {
  EXPECT_TRUE(PM::getGameTutorialShowin());
  EXPECT_TRUE(PM::getStoreTutorialShown());
  EXPECT_FALSE(PM::isFirstLaunch());
  PM::setFirstLaunch();
  EXPECT_FALSE(PM::isFirstLaunch());
  PM::setLevel5TutorialShown();
  // Read by its raw key with a fallback of 0, so a setter that wrote nothing or used another key
  // would fail.
  EXPECT_EQ(prefs().get_int("Level5Tutorial", 0), 1);
}

// DateTime::min() stands for a time that is missing, unreadable or stored with the wrong type.
// Callers need no separate error case for these.
TEST_F(SavedProgress, DateTimesAreUtcInstantsAndUnreadableTextReadsAsTheMinimum) {
  EXPECT_EQ(PM::getGameCloseTime(), engine::DateTime::min());
  EXPECT_EQ(PM::getPromoTimer(), engine::DateTime::min());

  // Moves the simulated clock on by an hour. The stored time is then compared with this clock and
  // not with the machine's, which keeps the test exact.
  world.advance_clock(3600);
  PM::setGameCloseTime();
  EXPECT_EQ(PM::getGameCloseTime(), world.clock().now());
  // Pins the stored form as well: the text under the key is what to_text gives, and the getter has
  // to parse that same form back.
  EXPECT_EQ(prefs().get_string("gameclosetime", ""), world.clock().now().to_text());

  // 86400 seconds are one day, so the offer ends after the close time saved above and the two
  // instants can be compared.
  engine::DateTime offer = world.clock().now().plus_seconds(86400);
  PM::setPromoTimer(offer);
  EXPECT_EQ(PM::getPromoTimer(), offer);
  EXPECT_GT(PM::getPromoTimer(), PM::getGameCloseTime());

  // An empty text, a plain word and a date in another layout must all be refused in the same way,
  // without leaving the earlier valid offer in place.
  for (const char* text : {"", "yesterday", "26/12/2026 03:40"}) {
    prefs().set_string("promotimertag", text);
    EXPECT_EQ(PM::getPromoTimer(), engine::DateTime::min()) << '"' << text << '"';
  }
  // A text of the wrong type reads as missing too.
  prefs().set_int("gameclosetime", 5);
  EXPECT_EQ(PM::getGameCloseTime(), engine::DateTime::min());
}

}  // namespace
