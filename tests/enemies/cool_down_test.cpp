// The heat meter round the hero: heating with alerted guards inside, the
// fatal hit, cooling after the grace, and the guards it must not count.
#include <gtest/gtest.h>

#include <vector>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_petrol.h"
#include "level_flow/hud_script_old.h"
#include "tests/enemies/enemies_fixture.h"

namespace {

using engine::Vec3;

class CoolDownTest : public vtest::EnemiesTest {
 protected:
  // A guard standing still (its brain never wakes) with the given alert.
  AIController* standingGuard(Vec3 at, bool alert, int id) {
    AIController* g = placeGuard(at, 0, false);
    g->isAlert = alert;
    g->game_object()
        .transform()
        .find("Cool Down Sensor")
        ->game_object()
        .get<CoolDownEnemyScript>()
        ->ENEMY_ID = id;
    return g;
  }
  void moveGuard(AIController* g, Vec3 to) { g->transform().set_position(to); }

  // The heat at each of the next `n` whole seconds after `t0`.
  std::vector<float> heatEachSecond(double t0, int n) {
    std::vector<float> out;
    for (int i = 1; i <= n; ++i) {
      until([&] { return now() >= t0 + i + 0.5; }, 2);
      out.push_back(meter->CurrentHeatLevel);
    }
    return out;
  }
};

TEST_F(CoolDownTest, OneAlertedGuardHeatsByTwentyEachSecondAndTheFifthKills) {
  const Vec3 h = hero->transform().position();
  frames(2);
  standingGuard(h + Vec3{2, 0, 0}, true, 1);
  ASSERT_TRUE(until([&] { return Constants::EnemiesInRadius == 1; }, 0.5));
  const double entered = now();
  EXPECT_EQ(heatEachSecond(entered, 4), (std::vector<float>{20, 40, 60, 80}));
  EXPECT_EQ(heroHealth->health, 100);
  until([&] { return now() >= entered + 5.5; });
  EXPECT_EQ(meter->CurrentHeatLevel, 100);
  EXPECT_LE(heroHealth->health, 0) << "the full meter deals the fatal hit";
  EXPECT_TRUE(meter->isPlayerDied);
}

TEST_F(CoolDownTest, HeatHoldsForTheGraceThenFallsByTwentyEachSecond) {
  const Vec3 h = hero->transform().position();
  frames(2);
  AIController* g = standingGuard(h + Vec3{2, 0, 0}, true, 1);
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 60; }, 4));
  moveGuard(g, h + Vec3{12, 0, 0});
  // The heating loop notices within a second; heat holds for the grace.
  ASSERT_TRUE(until([&] { return meter->isTempDownWorking; }, 1.1));
  const double cooling = now();
  EXPECT_EQ(Constants::EnemiesInRadius, 0);
  EXPECT_EQ(heatEachSecond(cooling, 5), (std::vector<float>{60, 60, 40, 20, 0}));
  EXPECT_FALSE(meter->isTempDownWorking);
  EXPECT_GT(heroHealth->health, 0);
}

TEST_F(CoolDownTest, GuardNotAlertedWhenItEntersIsNeverCountedUntilItReenters) {
  const Vec3 h = hero->transform().position();
  frames(2);
  AIController* g = standingGuard(h + Vec3{2, 0, 0}, false, 1);
  seconds(0.5);
  g->isAlert = true;  // alerted while already inside
  seconds(3);
  EXPECT_EQ(Constants::EnemiesInRadius, 0);
  EXPECT_EQ(meter->CurrentHeatLevel, 0);
  moveGuard(g, h + Vec3{12, 0, 0});
  seconds(0.2);
  moveGuard(g, h + Vec3{2, 0, 0});
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 20; }, 1.5));
  EXPECT_EQ(Constants::EnemiesInRadius, 1);
}

struct StopCase {
  const char* name;
  void (*at_eighty)(AIController&);
};

class CoolDownStopTest : public CoolDownTest, public ::testing::WithParamInterface<StopCase> {};

// Whatever ends the pressure while the meter is one step from full, the
// fatal hit must not land afterwards.
TEST_P(CoolDownStopTest, NoFatalHitOnceThePressureIsGone) {
  const Vec3 h = hero->transform().position();
  frames(2);
  AIController* g = standingGuard(h + Vec3{2, 0, 0}, true, 1);
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 80; }, 5));
  GetParam().at_eighty(*g);
  seconds(4);
  EXPECT_GT(heroHealth->health, 0);
  EXPECT_LT(meter->CurrentHeatLevel, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoolDownStopTest,
    ::testing::Values(
        StopCase{"LevelWon", [](AIController&) { Constants::isLevelComplete = true; }},
        StopCase{"LevelLostByACatch",
                 [](AIController&) {
                   engine::World::current().find_object_of_type<HudScript_old>()->onPlayerHit(0,
                                                                                              100);
                 }},
        StopCase{"GuardKilled",
                 [](AIController& g) {
                   g.game_object().get<HealthController>()->getHitWithDamage(500, 1, 1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoolDownTest, KilledGuardIsDroppedFromTheListsWithinASecond) {
  const Vec3 h = hero->transform().position();
  frames(2);
  AIController* g = standingGuard(h + Vec3{2, 0, 0}, true, 7);
  ASSERT_TRUE(until([&] { return meter->AlertEnemiesIDs.size() == 1; }, 0.5));
  g->game_object().get<HealthController>()->getHitWithDamage(500, 1, 1);
  seconds(1.05);
  EXPECT_TRUE(meter->AlertEnemiesIDs.empty());
  EXPECT_TRUE(meter->AlertEnemies.empty());
  EXPECT_EQ(Constants::EnemiesInRadius, 0);
}

// A firing guard inside the meter that sees the hero counts twice, and
// leaving takes back one count. Whenever in the meter's second it leaves, the
// leftover count must not add heat: at 80 that would be the fatal step.
class FiringGuardLeavesTest : public CoolDownTest, public ::testing::WithParamInterface<double> {};

TEST_P(FiringGuardLeavesTest, NoHeatOnceItHasLeft) {
  const Vec3 h = hero->transform().position();
  frames(2);
  // Half a second off the meter's own once-a-second sweep of its lists.
  seconds(0.5);
  AIController* g = standingGuard(h + Vec3{2, 0, 0}, true, 3);
  // What waking up would give its sight, without the chase that follows.
  g->is_firing_enemy = true;
  g->player = hero;
  g->enemyPetrolController = g->game_object().get<EnemyPetrol>();
  ASSERT_TRUE(until([&] { return Constants::EnemiesInRadius == 1; }, 0.5));
  g->sightPass();
  ASSERT_TRUE(g->isCoolDownTriggered);
  ASSERT_EQ(Constants::EnemiesInRadius, 2);
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 80; }, 5));
  seconds(GetParam());
  ASSERT_EQ(meter->CurrentHeatLevel, 80);
  moveGuard(g, h + Vec3{12, 0, 0});
  seconds(1.5);
  EXPECT_EQ(Constants::EnemiesInRadius, 0);
  seconds(2.5);
  EXPECT_FALSE(meter->isPlayerDied);
  EXPECT_GT(heroHealth->health, 0);
  EXPECT_LT(meter->CurrentHeatLevel, 80) << "the meter cools once nobody presses";
}

INSTANTIATE_TEST_SUITE_P(LeavingAfterTheLastRise, FiringGuardLeavesTest,
                         ::testing::Values(0.1, 0.3, 0.6, 0.85),
                         [](const auto& info) { return "At" + std::to_string(info.index); });

}  // namespace
