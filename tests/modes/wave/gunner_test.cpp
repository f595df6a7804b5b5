// The wave gunner: his shield's time, the hit flag, the game over by mission
// type, and the stopwatch his guns start.
#include <gtest/gtest.h>

#include <optional>

#include "app/play.h"
#include "content/scenes/wave_gunner.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"
#include "modes/wave/timer.h"
#include "tests/core/core_fixture.h"

namespace {

using Mission = LevelData::MissionType;

class GunnerTest : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app::reset_game_statics();
    prefs().use_memory();
    gunner = content::build_wave_gunner(world)->get<PlayerScript_old>();
    frames(1);
  }
  void play(std::optional<Mission> mission) {
    if (!mission) return;
    LevelData level;
    level.missionType = *mission;
    LMC::currentLevelData = level;
  }
  PlayerScript_old* gunner = nullptr;
};

TEST_F(GunnerTest, ShieldLastsFiveSecondsPlusTheSavedInvisibilityLevel) {
  struct Case {
    std::optional<int> saved;
    double lasts;
  };
  for (Case c : {Case{std::nullopt, 6}, Case{3, 8}}) {
    SCOPED_TRACE(c.lasts);
    if (c.saved) PreferenceManager::setInvisiabilityLevel(*c.saved);
    int raised = 0;
    auto token = PlayerScript_old::OnShieldDisaled.add([&] { ++raised; });
    gunner->enableShield();
    seconds(1);
    gunner->enableShield();  // while it is up: changes nothing, not even its end
    seconds(c.lasts - 1 - 0.05);
    EXPECT_TRUE(gunner->isShieldEnabled);
    EXPECT_NEAR(gunner->shield->transform().local_scale().x, 1, 1e-4);
    seconds(0.1);
    EXPECT_FALSE(gunner->isShieldEnabled);
    EXPECT_EQ(raised, 0) << "raised before the shield has shrunk away";
    seconds(2.05);
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(gunner->shield->transform().local_scale().x, 0, 1e-4);
    PlayerScript_old::OnShieldDisaled.remove(token);
  }
}

TEST_F(GunnerTest, HitFlagHoldsUntilATenthOfASecondAfterTheLastHit) {
  gunner->setDamage(5);
  EXPECT_TRUE(gunner->isHitSpriteAnimating);
  frames(3);  // 0.05 s
  gunner->setDamage(5);
  frames(5);  // 0.133 s after the first hit: its own end has passed
  EXPECT_TRUE(gunner->isHitSpriteAnimating);
  frames(1);  // 0.1 s after the second
  EXPECT_FALSE(gunner->isHitSpriteAnimating);
}

TEST_F(GunnerTest, HitsUnderTheShieldOrAfterTheGameOverChangeNothing) {
  gunner->enableShield();
  gunner->setDamage(5);
  EXPECT_FALSE(gunner->isHitSpriteAnimating);
  seconds(9);
  ASSERT_FALSE(gunner->isShieldEnabled);
  gunner->gameoverFunctionality();
  gunner->setDamage(5);
  EXPECT_FALSE(gunner->isHitSpriteAnimating);
  EXPECT_TRUE(gunner->isPlayerDead());
}

TEST_F(GunnerTest, GameOverFreezesTheWaveAndPosesOnlyInAStandAndDeliverLevel) {
  struct Case {
    const char* name;
    std::optional<Mission> mission;
    bool posed;
  };
  for (Case c : {Case{"StandAndDeliver", Mission::StandAndDeliver, true},
                 Case{"PointAtoB", Mission::PointAtoB, false},
                 Case{"no level record", std::nullopt, false}}) {
    SCOPED_TRACE(c.name);
    app::reset_game_statics();  // and with it the last case's handler
    gunner = content::build_wave_gunner(world)->get<PlayerScript_old>();
    gunner->showGuns();
    frames(1);
    play(c.mission);
    int raised = 0;
    PlayerScript_old::OnGameOver.add([&] { ++raised; });
    gunner->gameoverFunctionality();
    EXPECT_TRUE(gunner->isDead);
    EXPECT_TRUE(LMC::gameplayOver);
    EXPECT_EQ(raised, 1);
    seconds(1.1);
    EXPECT_EQ(gunner->guns->active_self(), !c.posed);
    engine::Vec3 e = gunner->transform().euler_angles();
    if (c.posed) {
      EXPECT_NEAR(e.x, 300, 0.1);
      EXPECT_NEAR(e.y, 308, 0.1);
      EXPECT_NEAR(e.z, 23, 0.1);
    } else {
      EXPECT_NEAR(e.x, 0, 0.1);
      EXPECT_NEAR(e.y, 0, 0.1);
    }
  }
}

TEST_F(GunnerTest, ShowingTheGunsStartsTheStopwatchThatTheResultReadsInWholeSeconds) {
  struct Case {
    double played;
    float read;
  };
  for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{61.25, 61}}) {
    SCOPED_TRACE(c.played);
    gunner->showGuns();
    EXPECT_TRUE(gunner->guns->active_self());
    EXPECT_TRUE(gunner->HUDItems->active_self());
    frames(static_cast<int>(c.played * 60 + 0.5));
    EXPECT_EQ(gunner->timer->stopTime(), c.read);
    EXPECT_NEAR(gunner->timer->seconds, c.played, 1e-6);
    EXPECT_TRUE(logged("******Time-Elapsed::::"));
  }
  EXPECT_EQ(gunner->timer->time, "00:01:01.2500000");
}

TEST_F(GunnerTest, AStopwatchNeverStartedMeasuresNothing) {
  seconds(4);
  EXPECT_EQ(gunner->timer->stopTime(), 0);
  EXPECT_EQ(gunner->timer->time, "00:00:00");
}

TEST_F(GunnerTest, DirectStartPlacesHimAndShowsHisItems) {
  EXPECT_FALSE(gunner->HUDItems->active_self());
  gunner->directStart({4, 0, -7});
  frames(1);
  EXPECT_NEAR(gunner->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(gunner->transform().position().z, -7, 1e-6);
  EXPECT_TRUE(gunner->HUDItems->active_self());
  EXPECT_TRUE(gunner->GameItems->active_self());
  EXPECT_FALSE(gunner->guns->active_self()) << "the guns wait for the drop-off";
  gunner->CalculateEnemyDirection(nullptr);
  EXPECT_TRUE(Constants::isGotHit);
}

}  // namespace
