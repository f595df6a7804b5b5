// The death hub: the kill count and its report, the drops and their timing,
// the removal of the dead and the rise of a reborn guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/services/analytics.h"
#include "level_content/bonus.h"
#include "tests/enemies/enemies_fixture.h"

namespace {

using engine::Vec3;

// Puts a kill hub into the scene before each test. The tests then place their guards, set what
// those guards carry, let untilHooked pass so that the hub has picked them up, and only then kill
// them.
class KillBonusTest : public vtest::EnemiesTest {
 protected:
  void SetUp() override {
    EnemiesTest::SetUp();
    hub = content::build_kill_hub(world)->get<KillBonusManager>();
  }
  HealthController* healthOf(AIController* g) { return g->game_object().get<HealthController>(); }
  // A hit of 500 goes far past the 40 health set in the reborn test and the 100 that guard rises
  // with, so one call is enough to kill.
  void kill(AIController* g) { healthOf(g)->getHitWithDamage(500, 1, 1); }
  std::vector<std::string> reports() {
    return world.service<engine::AnalyticsRecorder>().design_texts();
  }
  // The hub hooks the guards present 2.2 s after it starts.
  void untilHooked() { seconds(2.3); }

  KillBonusManager* hub = nullptr;
};

TEST_F(KillBonusTest, EveryKillIsCountedAndReportedWithTheModeAndLevel) {
  // The level ends up in the report text as "Mission5". The survival test sets no level and
  // expects "Mission1", so this value must not carry over from one test to the next.
  Constants::Selected_Level = 5;
  std::vector<AIController*> g;
  for (int i = 0; i < 3; ++i) g.push_back(placeGuard({-6.0f + 3 * i, 0, 8}, 0, false));
  untilHooked();
  EXPECT_EQ(hub->enemyCount, 3);
  for (AIController* guard : g) kill(guard);
  // The number in each text is the running kill count, starting at 1. Comparing the whole list
  // also catches a report that is missing, doubled or out of order.
  EXPECT_EQ(reports(), (std::vector<std::string>{"Escape:Mission5:Enemy1Killed",
                                                 "Escape:Mission5:Enemy2Killed",
                                                 "Escape:Mission5:Enemy3Killed"}));
  EXPECT_EQ(hub->enemiesKilled, 3);
  EXPECT_EQ(hub->enemyCount, 0);
  EXPECT_EQ(Constants::enemieskilledinSession, 3);
  EXPECT_EQ(Constants::lastSurvKilled, 0) << "only survival counts the run";
}

TEST_F(KillBonusTest, AGuardHookedTwiceStillCountsItsDeathOnce) {
  AIController* g = placeGuard({0, 0, 8}, 0, false);
  // The cash makes a doubled hook visible in the scene: if the death were handled twice, a second
  // CashBonus object would lie there beside the first.
  healthOf(g)->dropType = Bonus::BonusType::CASH;
  untilHooked();
  hub->addEnemy(&g->game_object());        // e.g. a spawn marker enabled again
  hub->SurvialOnDeath(&g->game_object());  // or a spawner hooking it too
  EXPECT_EQ(hub->enemyCount, 1);
  kill(g);
  // Three seconds take in the drops due at two seconds, so the object counts below also cover late
  // ones.
  seconds(3);
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_EQ(hub->enemiesKilled, 1);
  EXPECT_EQ(world.find_all_with_tag("Key").size(), 0u);
  EXPECT_EQ(world.find_all_with_tag("CashBonus").size(), 1u);
}

TEST_F(KillBonusTest, SurvivalKillsRaiseTheRunCount) {
  Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
  AIController* g = placeGuard({0, 0, 8}, 0, false);
  untilHooked();
  EXPECT_EQ(hub->enemyCount, 10000) << "survival sends guards for ever";
  // Hooks a guard the hub already has. The kill must still raise the run count by one and send one
  // report.
  hub->SurvialOnDeath(&g->game_object());
  kill(g);
  EXPECT_EQ(Constants::lastSurvKilled, 1);
  EXPECT_EQ(reports(), (std::vector<std::string>{"Survival:Mission1:Enemy1Killed"}));
}

TEST_F(KillBonusTest, DropsComeAtOnceAndAtTwoSecondsAndTheBodyGoesAtSeven) {
  AIController* g = placeGuard({3, 0, 8}, 90, false);
  HealthController* hc = healthOf(g);
  hc->dropType = Bonus::BonusType::CASH;
  hc->dropValue = 50;
  g->enemyAlert = true;  // an unalerted victim would pay a surcharge
  g->have_gifts = true;
  g->have_key = true;
  untilHooked();
  // The Ref turns false once its object is destroyed, while the plain pointer g would dangle.
  // After the 7 s mark only body may be read.
  engine::Ref<engine::GameObject> body = &g->game_object();
  const Vec3 fell = body->transform().position();
  kill(g);
  const double died = now();

  auto cash = world.find_all_with_tag("CashBonus");
  ASSERT_EQ(cash.size(), 1u) << "the carried bonus drops at once";
  EXPECT_EQ(cash[0]->get<Bonus>()->value, 50);
  EXPECT_EQ(cash[0]->get<Bonus>()->bonusType, Bonus::BonusType::CASH);
  EXPECT_LT(engine::distance(cash[0]->transform().position(), fell), 1e-3f);
  EXPECT_TRUE(world.find_all_with_tag("gift").empty());

  // Each delay is checked from both sides: nothing at 1.9 s and the drops by 2.05 s, then the body
  // still there at 6.9 s and gone by 7.05 s.
  until([&] { return now() >= died + 1.9; });
  EXPECT_TRUE(world.find_all_with_tag("gift").empty());
  EXPECT_TRUE(world.find_all_with_tag("Key").empty());
  until([&] { return now() >= died + 2.05; });
  auto gifts = world.find_all_with_tag("gift");
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]->get<Bonus>()->bonusType, Bonus::BonusType::CASH)
      << "a gift carries the guard's own drop";
  EXPECT_EQ(gifts[0]->get<Bonus>()->value, 50);
  EXPECT_LT(engine::distance(gifts[0]->transform().position(), fell + Vec3{0, 0.5f, 0}), 1e-3f);
  EXPECT_EQ(world.find_all_with_tag("Key").size(), 1u);

  until([&] { return now() >= died + 6.9; });
  EXPECT_TRUE(body);
  EXPECT_TRUE(g->hudOverride);
  EXPECT_TRUE(g->isDead);
  until([&] { return now() >= died + 7.05; });
  EXPECT_FALSE(body) << "the body is removed 7 s after the death";
}

TEST_F(KillBonusTest, RebornGuardDropsAtOneSecondStaysAndRisesWithFullHealth) {
  AIController* g = placeGuard({3, 0, 8}, 0, false);
  HealthController* hc = healthOf(g);
  hc->is_relive_enemy = true;
  // Starting at 40 shows that rising fills the health to 100 instead of putting back what the
  // guard had before it died.
  hc->health = 40;
  g->have_key = true;
  untilHooked();
  engine::Ref<engine::GameObject> body = &g->game_object();
  kill(g);
  const double died = now();
  until([&] { return now() >= died + 1.05; });
  EXPECT_EQ(world.find_all_with_tag("Key").size(), 1u);
  until([&] { return now() >= died + 6.9; });
  EXPECT_LE(hc->health, 0);
  // Rising starts at 7 s and stands it up two seconds later.
  until([&] { return now() >= died + 9.5; });
  ASSERT_TRUE(body) << "a reborn guard is never removed";
  EXPECT_EQ(hc->health, 100);
  // The guard was placed with its brain off, so an enabled brain here is the work of the rise.
  EXPECT_TRUE(g->enabled());
  seconds(3);
  EXPECT_EQ(world.find_all_with_tag("Key").size(), 1u) << "its drops came once";
}

}  // namespace
