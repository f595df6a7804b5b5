// The guard brain in a walled yard: the sight gate, the single alert cry,
// the held chase, attacks through the weapon box, the sight catch, freezing
// and running away.
#include <gtest/gtest.h>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/enemies_type.h"
#include "enemies/enemy_petrol.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_flow/hud_script_old.h"
#include "tests/enemies/enemies_fixture.h"

namespace {

using engine::Vec3;

class GuardBrainTest : public vtest::EnemiesTest {};

struct SightCase {
  const char* name;
  Vec3 hero;  // the guard stands at the origin facing +Z; its volume lies ahead
  bool sneaking;
  bool alerts;
};

class SightGateTest : public vtest::EnemiesTest, public ::testing::WithParamInterface<SightCase> {};

// The hero stands beside the guard, outside its sight volume, so only the
// distance gate can let the ray be cast.
TEST_P(SightGateTest, DistanceGateSneakingAndWalls) {
  const SightCase& c = GetParam();
  AIController* guard = placeGuard({0, 0, 0});
  untilAwake(guard);
  ASSERT_EQ(guard->runThreshold, 4);
  ASSERT_FALSE(guard->isNeedToChase);
  Constants::sneakMode = c.sneaking ? 1 : 0;
  putHero(c.hero);
  // The sight tick comes round within half a second.
  seconds(0.5 + 2.0 / 60);
  EXPECT_EQ(guard->isAlert, c.alerts);
  EXPECT_EQ(guard->isNeedToChase, c.alerts);
  seconds(3);
  EXPECT_EQ(guard->isAlert, c.alerts) << "a guard that did not see the hero stays calm";
  if (!c.alerts) {
    EXPECT_FALSE(guard->enemyPetrolController->CollideToPlayer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightGateTest,
    ::testing::Values(SightCase{"InClearViewJustInside", {-3.9f, 0, 0}, false, true},
                      SightCase{"AtTheThresholdItself", {-4.0f, 0, 0}, false, false},
                      SightCase{"SneakingJustInside", {-3.9f, 0, 0}, true, false},
                      // The yard's wall stands at x = 2 between z -3 and 3.
                      SightCase{"BehindTheWall", {3.0f, 0, 2.0f}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuardBrainTest, HeroInsideTheSightVolumeIsSeenAtAnyDistanceAndEvenSneaking) {
  AIController* guard = placeGuard({0, 0, -10});
  untilAwake(guard);
  Constants::sneakMode = 1;
  putHero({0, 0, -4});  // 6 m ahead, inside the volume
  ASSERT_TRUE(until([&] { return guard->isAlert; }, 0.6));
  EXPECT_TRUE(guard->enemyPetrolController->CollideToPlayer);
}

TEST_F(GuardBrainTest, TwoGuardsSeeingTheHeroTogetherCryOnceBetweenThem) {
  AIController* a = placeGuard({0, 0, 0});
  AIController* b = placeGuard({-2, 0, 0});
  untilAwake(a);
  untilAwake(b);
  auto cries = [&] {
    std::vector<double> at;
    for (const auto& r : world.service<engine::AudioSystem>().played())
      if (r.clip == "GuardAlert") at.push_back(r.time);
    return at;
  };
  putHero({-1, 0, 2.5f});
  seconds(0.55);
  ASSERT_TRUE(a->isNeedToChase);
  ASSERT_TRUE(b->isNeedToChase);
  EXPECT_NE(a->onceplayed, b->onceplayed) << "exactly one of them cries";
  EXPECT_EQ(cries().size(), 1u);
  // The lock lifts 2 s after a cry; the other guard may cry then, and no
  // guard ever cries twice.
  seconds(6);
  const auto at = cries();
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1] - at[0], 2.0 - 1.0 / 120);
}

TEST_F(GuardBrainTest, ActivateAfterHoldsTheChaseThenTheGuardClosesInAndHurtsTheHero) {
  meter->game_object().set_active(false);  // only the weapon may hurt him here
  putHero({0, 0, 8});
  AIController* guard = placeGuard({0, 0, 0}, 0, false);
  guard->ActivateAfter = 5;
  guard->isNeedToChase = true;  // the builders set it for guards told to chase
  guard->isAlert = true;
  guard->set_enabled(true);
  untilAwake(guard);
  const Vec3 start = guard->transform().position();
  seconds(4.5);
  EXPECT_LT(engine::distance(guard->transform().position(), start), 0.05f)
      << "the chase is held for ActivateAfter seconds";
  EXPECT_EQ(guard->interval, 0);

  ASSERT_TRUE(until([&] { return guard->DistanceFromPlayer <= guard->AttackThreshold; }, 10));
  EXPECT_GT(engine::distance(guard->transform().position(), start), 6.0f);
  // At its stopping distance the swing's weapon box reaches the hero.
  ASSERT_TRUE(until([&] { return heroHealth->health < 100; }, 8))
      << "guard at " << engine::to_string(guard->transform().position());
  EXPECT_EQ(heroHealth->health, 100 - content::GuardTuning::weaponDamage);
  EXPECT_TRUE(hud->playerHits.empty()) << "hits go through health, not the sight catch";
}

// --- the sight catch ----------------------------------------------------------------

struct CatchCase {
  const char* name;
  void (*during_wait)(AIController&);
  bool catches;
};

class SightCatchTest : public vtest::EnemiesTest,
                       public ::testing::WithParamInterface<CatchCase> {};

TEST_P(SightCatchTest, CatchFailsTheLevelOnceOneSecondAfterTheDecision) {
  const CatchCase& c = GetParam();
  AIController* guard = catchingGuard();
  const double decided = now();
  c.during_wait(*guard);
  ASSERT_TRUE(until([&] { return !hud->playerHits.empty(); }, 1.5) == c.catches);
  if (c.catches) {
    EXPECT_NEAR(now() - decided, 1.0, 2.0 / 60);
    EXPECT_EQ(hud->playerHits[0].health, 0);
    EXPECT_EQ(hud->playerHits[0].maximum, 100);
  }
  // Later fifth steps never end the level a second time.
  seconds(8);
  EXPECT_EQ(hud->playerHits.size(), c.catches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightCatchTest,
    ::testing::Values(CatchCase{"LevelStillRunning", [](AIController&) {}, true},
                      CatchCase{"LevelWonMeanwhile",
                                [](AIController&) { Constants::isLevelComplete = true; }, false},
                      CatchCase{"GuardFrozenMeanwhile",
                                [](AIController& g) {
                                  g.unfreezeTime = 100;
                                  g.freeze();
                                },
                                false},
                      CatchCase{"GuardKilledMeanwhile",
                                [](AIController& g) {
                                  g.game_object().get<HealthController>()->getHitWithDamage(500, 1,
                                                                                            1);
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- freeze and running away ----------------------------------------------------

struct FreezeCase {
  int level;
  bool thaws;
};

class FreezeTest : public vtest::EnemiesTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FreezeLastsUnfreezeTimeExceptOnLevelTwenty) {
  Constants::Selected_Level = GetParam().level;
  AIController* guard = placeGuard({0, 0, 0});
  untilAwake(guard);
  guard->unfreezeTime = 3;
  auto* health = guard->game_object().get<HealthController>();
  guard->freeze();
  guard->freeze();  // a second call while frozen changes nothing
  EXPECT_TRUE(guard->freezeMe);
  EXPECT_TRUE(health->freezeMe);
  EXPECT_FALSE(guard->agent->enabled());
  EXPECT_FALSE(guard->lineofsight->active_self());
  health->getHitWithDamage(30, 1, 1);
  EXPECT_EQ(health->health, 100) << "a frozen guard ignores hits";
  putHero({-1.5f, 0, 0});  // in plain view: a frozen guard does not look
  seconds(2.9);
  EXPECT_TRUE(guard->freezeMe);
  EXPECT_FALSE(guard->isAlert);
  seconds(0.2);
  EXPECT_EQ(guard->freezeMe, !GetParam().thaws);
  seconds(10);
  EXPECT_EQ(guard->freezeMe, !GetParam().thaws);
  if (GetParam().thaws) {
    EXPECT_TRUE(guard->agent->enabled());
    EXPECT_TRUE(guard->lineofsight->active_self());
    EXPECT_TRUE(guard->isAlert) << "thawed, it sees the hero beside it";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FreezeTest,
                         ::testing::Values(FreezeCase{1, true}, FreezeCase{20, false}));

TEST_F(GuardBrainTest, FearfulKindRunsAwayForFourAndAHalfToSevenAndAHalfSeconds) {
  engine::GameObject* hide = world.create("HidingPlace");
  hide->transform().set_position({-8, 0, 8});
  AIController* guard = placeGuard({0, 0, 0}, 0, false);
  guard->game_object().get<EnemiesType>()->isHumanFearingAnimal = true;
  guard->runawayDest = hide;
  guard->set_enabled(true);
  untilAwake(guard);
  putHero({0, 0, 3});
  ASSERT_TRUE(until([&] { return guard->isRunningAway; }, 0.6));
  const double fled = now();
  EXPECT_FALSE(guard->isAlert) << "a fearful guard runs instead of alerting";
  EXPECT_FALSE(guard->enemyPetrolController->CollideToPlayer);
  ASSERT_TRUE(until([&] { return !guard->isRunningAway; }, 8));
  const double ran = now() - fled;
  EXPECT_GE(ran, 4.5 - 1.0 / 60);
  EXPECT_LE(ran, 7.5 + 1.0 / 60);
  const float left = engine::distance(guard->transform().position(), hide->transform().position());
  EXPECT_LT(left, engine::distance({0, 0, 0}, hide->transform().position()) - 3.0f)
      << "it ran toward the hiding place";
}

}  // namespace
