// The tank level's loader and level controller in the real scene: which
// vehicle a save drives with which stats, and how unit deaths and the
// vehicle's death end the level through the earlier HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "core/weapon_info.h"
#include "level_flow/level_win_fail.h"
#include "level_flow/level_win_fail_old.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/temp_event.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

// Loads the real level with different saves to see which vehicle is chosen and with which stats,
// then ends it by unit deaths or by the vehicle's death. Stats are read from the vehicle's
// components and the HUD, and endings from the analytics texts, the player's cash and the result
// objects. The save and the run state have to be set before load(), since the choice is made while
// the level starts. Once an ending is reached, later deaths must not bring about another.
class TankLoader : public vtest::TankLevelTest {};

TEST_F(TankLoader, TheSaveChoosesOneVehicleAndGivesItItsStats) {
  struct Case {
    const char* what;
    int level;
    int selected;  // saved "SelectedGun", 0: none
    int promo;     // id of the promotional vehicle retried, 0: none
    const char* vehicle;
    float health, rate, torque;
  };
  // A retry with the promotional vehicle overrides the saved choice. The zeros in the last row are
  // not expected values: they mark the fallback, whose stats are looked up from the save further
  // down.
  const Case cases[] = {
      {"fresh save, level 1", 1, 0, 0, "Tank12", 1, 1.2f, 550},
      {"level 3, vehicle 3 chosen", 3, 3, 0, "Tank3", 70, 10, 505},
      {"promotional retry", 1, 0, 3, "Tank3", 70, 10, 505},
      {"a choice past the vehicles", 3, 29, 0, "Tank1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Constants::reset_for_tests();
    Constants::Selected_Level = c.level;
    if (c.selected) PreferenceManager::setSelectedGun(c.selected);
    if (c.promo) {
      // The retry takes both the flag and the vehicle's record; the id in the record names the
      // vehicle.
      Constants::retryWithPromoTank = true;
      WeaponInfo promo;
      promo.id = c.promo;
      Constants::discountedWeaponInfo = promo;
    }
    // Cleared for each row so that a message logged for an earlier one can't satisfy this one's
    // check.
    world.log().clear();
    load();
    std::vector<engine::GameObject*> active = world.find_all_with_tag("PlayerTank");
    // Exactly one vehicle may carry the tag, otherwise ship() could return a different one from
    // the one checked here.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->name(), c.vehicle);
    ShipController* s = ship();
    engine::GameObject* hud = world.find("HUDCamera");
    ASSERT_TRUE(hud);
    if (c.torque > 0) {
      EXPECT_FLOAT_EQ(active[0]->get<HealthController>()->health, c.health);
      EXPECT_FLOAT_EQ(hud->get<tempEvent>()->rateOfFire, c.rate);
      EXPECT_FLOAT_EQ(s->forwardTorque, c.torque);
      // Reverse torque is two thirds of forward torque: 550 gives about 366.67.
      EXPECT_NEAR(s->backwardTorque, c.torque * 2 / 3, 1e-3f);
    } else {
      // Vehicle 1 with its own stats.
      EXPECT_FLOAT_EQ(active[0]->get<HealthController>()->health,
                      PreferenceManager::getAirGunStability(0));
      // Vehicles are numbered from 1 and their saved stats from 0, so vehicle 1 reads index 0. Its
      // torque is 500 plus the capacity.
      EXPECT_FLOAT_EQ(s->forwardTorque, 500 + PreferenceManager::getAirGunCapacity(0));
      EXPECT_TRUE(logged("Vehicle 29 is not in this scene"));
    }
    // The save outlives the row, so the choice goes back to vehicle 1 and the promotional row
    // doesn't start from vehicle 3.
    PreferenceManager::setSelectedGun(1);
  }
}

TEST_F(TankLoader, TheFirstLevelsVehicleLogsItsFourStats) {
  load();
  // The lines are matched as the loader spells them. The last value, 50, is what is added to 500
  // for the torque of 550 in the case above.
  for (const char* line : {"Armor: 1", "Fire Speed: 1.2", "Damage: 51", "Movment: 50"})
    EXPECT_TRUE(logged(line)) << line;
  // The follow camera targets the turret and the one-stick scheme drives.
  EXPECT_EQ(ship()->toFollow->name(), "Turret");
  EXPECT_TRUE(ship()->game_object().get<SingleJoyStickController>()->enabled());
}

class TankLevelEnd : public vtest::TankLevelTest {
 protected:
  // The units the level counts, named as in the scene. Their number is the total expected below.
  const char* units[4] = {"Walker1", "Walker2", "LandTurret", "Submarine"};
};

TEST_F(TankLevelEnd, TheFourthUnitWinsOnceAndAFifthDeathOnlyReportsItself) {
  load();
  // Deaths are only meaningful once the units have been counted, because the remaining number is
  // taken from that total.
  ASSERT_TRUE(level()->counted());
  EXPECT_EQ(level()->TotalEnemies(), 4);
  EXPECT_EQ(count("Escape:Mission1:Start"), 1);
  int cash = PreferenceManager::getPlayerCash();
  for (int i = 0; i < 4; ++i) {
    kill(units[i]);
    EXPECT_EQ(count("Escape:Mission1:ShipDestroyed" + std::to_string(i + 1)), 1);
    EXPECT_EQ(level()->RemainingEnemies(), 3 - i);
    EXPECT_FALSE(world.find(units[i])) << "a destroyed unit leaves the field";
  }
  EXPECT_EQ(count("Mission1:Success"), 1);
  ASSERT_TRUE(until([&] { return world.find_object_of_type<LevelWinFail>() != nullptr; }, 5));
  // Time for the result to be credited, so that the cash read next is the final amount and any
  // later rise would be a second reward.
  seconds(3);
  int credited = PreferenceManager::getPlayerCash();
  EXPECT_GE(credited, cash);
  // Reported directly, as no unit is left to kill. It gets its own numbered text but no second
  // success and no more cash.
  level()->EnemyDied();
  seconds(3);
  EXPECT_EQ(count("Escape:Mission1:ShipDestroyed5"), 1);
  EXPECT_EQ(count("Mission1:Success"), 1);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), credited);
  // The vehicle dying after the end changes nothing.
  ship()->game_object().get<HealthController>()->getHitWithDamage(1000, 0, 0);
  seconds(1);
  EXPECT_EQ(count("Escape:Mission1:Fail"), 0);
  EXPECT_EQ(count("Mission1:Fail"), 0);
}

TEST_F(TankLevelEnd, AYardWithoutUnitsIsWonByThreeDeaths) {
  // load() would run a third frame, in which the count is made, so the scene is loaded by hand and
  // stopped one frame earlier.
  world.load_scene("TankLevel");
  frames(2);
  // The units go before the count, one physics step after the start.
  for (const char* u : units) world.find(u)->set_active(false);
  ASSERT_TRUE(until([&] { return level()->counted(); }, 1));
  // A count of zero units falls back to a total of three, so the level can still be won.
  EXPECT_EQ(level()->TotalEnemies(), 3);
  level()->EnemyDied();
  level()->EnemyDied();
  EXPECT_EQ(count("Mission1:Success"), 0);
  level()->EnemyDied();
  EXPECT_EQ(count("Mission1:Success"), 1);
  EXPECT_EQ(count("Escape:Mission1:ShipDestroyed3"), 1);
}

TEST_F(TankLevelEnd, TheVehiclesDeathLosesTheLevel) {
  load();
  ship()->game_object().get<HealthController>()->getHitWithDamage(1000, 0, 0);
  frames(1);
  EXPECT_EQ(count("Escape:Mission1:Fail"), 1);
  // The loss is reported in two steps: the first text comes within a frame of the death, this one
  // up to two seconds later.
  ASSERT_TRUE(until([&] { return count("Mission1:Fail") == 1; }, 2));
  // Killing the whole yard after the loss would be a win in a running level; here it must produce
  // no success.
  for (const char* u : units) kill(u);
  seconds(3);
  EXPECT_EQ(count("Mission1:Success"), 0);
  EXPECT_EQ(count("Escape:Mission1:Fail"), 1);
  // The earlier HUD shows its own result panel for the loss.
  EXPECT_TRUE(world.find_object_of_type<LevelWinFail_old>());
}

}  // namespace
