// The gunner of "WaveLevel": his shield's time, the hit flag, the game over by mission
// type, the stopwatch his guns start, and his small helpers.
#include <gtest/gtest.h>

#include <optional>

#include "app/play.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"
#include "modes/wave/timer.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Mission = LevelData::MissionType;

// Drives the gunner directly through his methods and reads back his flags, angles and child
// objects. The fixture holds the wave before each test, so the hits are the ones a test deals
// itself. Shield, hit flag, death pose and stopwatch run on game time, so calls are followed by
// stepped frames before the result is read. The shield and game-over events are static, and a
// handler stays until it is removed or the statics are reset.
class GunnerTest : public vtest::WaveLevelTest {
 protected:
  void SetUp() override {
    WaveLevelTest::SetUp();
    hold_the_wave();
    hero = gunner();
  }
  // The level record's mission, or none at all.
  void play(std::optional<Mission> mission) {
    if (mission)
      LMC::currentLevelData->missionType = *mission;
    else
      LMC::currentLevelData.reset();
  }
  PlayerScript_old* hero = nullptr;
};

TEST_F(GunnerTest, ShieldLastsFiveSecondsPlusTheSavedInvisibilityLevel) {
  struct Case {
    std::optional<int> saved;
    double lasts;
  };
  // With nothing saved the level counts as 1, so 5 + 1 = 6 seconds; a saved 3 gives 8.
  for (Case c : {Case{std::nullopt, 6}, Case{3, 8}}) {
    SCOPED_TRACE(c.lasts);
    if (c.saved) PreferenceManager::setInvisiabilityLevel(*c.saved);
    int raised = 0;
    auto token = PlayerScript_old::OnShieldDisaled.add([&] { ++raised; });
    hero->enableShield();
    seconds(1);
    hero->enableShield();  // while it is up: changes nothing, not even its end
    // For the 8 s shield this reads at 7.95 s and then at 8.05 s. Had the second call restarted
    // the time, the shield would still be up at the later reading.
    seconds(c.lasts - 1 - 0.05);
    EXPECT_TRUE(hero->isShieldEnabled);
    EXPECT_NEAR(hero->shield->transform().local_scale().x, 1, 1e-4);
    seconds(0.1);
    EXPECT_FALSE(hero->isShieldEnabled);
    EXPECT_EQ(raised, 0) << "raised before the shield has shrunk away";
    seconds(2.05);
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(hero->shield->transform().local_scale().x, 0, 1e-4);
    // The handler refers to this pass's own counter, so it must go before the counter does.
    PlayerScript_old::OnShieldDisaled.remove(token);
  }
}

TEST_F(GunnerTest, HitFlagHoldsUntilATenthOfASecondAfterTheLastHit) {
  hero->setDamage(5);
  EXPECT_TRUE(hero->isHitSpriteAnimating);
  frames(3);  // 0.05 s
  hero->setDamage(5);
  // The second hit's end falls at 0.15 s, nine frames after the first hit, so the readings at
  // frames 8 and 9 lie on either side of it.
  frames(5);  // 0.133 s after the first hit: its own end has passed
  EXPECT_TRUE(hero->isHitSpriteAnimating);
  frames(1);  // 0.1 s after the second
  EXPECT_FALSE(hero->isHitSpriteAnimating);
}

TEST_F(GunnerTest, HitsUnderTheShieldOrAfterTheGameOverChangeNothing) {
  hero->enableShield();
  hero->setDamage(5);
  EXPECT_FALSE(hero->isHitSpriteAnimating);
  // Outlasts the six seconds of an unsaved level and the two or so of shrinking, so the shield
  // cannot be what blocks the last hit.
  seconds(9);
  ASSERT_FALSE(hero->isShieldEnabled);
  hero->gameoverFunctionality();
  hero->setDamage(5);
  EXPECT_FALSE(hero->isHitSpriteAnimating);
  EXPECT_TRUE(hero->isPlayerDead());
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
    hold_the_wave();
    hero = gunner();
    // The guns have to be showing beforehand, or their absence after the pose would prove nothing.
    hero->showGuns();
    frames(1);
    play(c.mission);
    int raised = 0;
    PlayerScript_old::OnGameOver.add([&] { ++raised; });
    hero->gameoverFunctionality();
    EXPECT_TRUE(hero->isDead);
    EXPECT_TRUE(LMC::gameplayOver);
    EXPECT_EQ(raised, 1);
    // Leaves time for the turn into the pose to finish; without a pose the angles must still be at
    // 0.
    seconds(1.1);
    EXPECT_EQ(hero->guns->active_self(), !c.posed);
    engine::Vec3 e = hero->transform().euler_angles();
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
  // Halves go to the even second: 2.5 reads 2 while 3.5 reads 4. The exact time stays in the
  // seconds field.
  for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{61.25, 61}}) {
    SCOPED_TRACE(c.played);
    hero->showGuns();
    EXPECT_TRUE(hero->guns->active_self());
    EXPECT_TRUE(hero->HUDItems->active_self());
    // Adding 0.5 rounds to the nearest whole frame before the cast cuts off the fraction: 61.25 s
    // is 3675 frames.
    frames(static_cast<int>(c.played * 60 + 0.5));
    EXPECT_EQ(hero->timer->stopTime(), c.read);
    EXPECT_NEAR(hero->timer->seconds, c.played, 1e-6);
    EXPECT_TRUE(logged("******Time-Elapsed::::"));
  }
  // Left over from the last case: 61.25 s is one minute, one second and a fraction written with
  // seven digits.
  EXPECT_EQ(hero->timer->time, "00:01:01.2500000");
}

TEST_F(GunnerTest, AStopwatchNeverStartedMeasuresNothing) {
  seconds(4);
  EXPECT_EQ(hero->timer->stopTime(), 0);
  EXPECT_EQ(hero->timer->time, "00:00:00");
}

TEST_F(GunnerTest, DirectStartPlacesHimAndShowsHisItems) {
  EXPECT_FALSE(hero->HUDItems->active_self());
  hero->directStart({4, 0, -7});
  frames(1);
  EXPECT_NEAR(hero->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(hero->transform().position().z, -7, 1e-6);
  EXPECT_TRUE(hero->HUDItems->active_self());
  EXPECT_TRUE(hero->GameItems->active_self());
  EXPECT_FALSE(hero->guns->active_self()) << "the guns wait for the drop-off";
  // No enemy is passed, and the static hit flag must be set all the same.
  hero->CalculateEnemyDirection(nullptr);
  EXPECT_TRUE(Constants::isGotHit);
}

TEST_F(GunnerTest, TheSideOfATargetAndTheEndsOfAText) {
  struct Side {
    engine::Vec3 towards;
    int side;
  };
  const engine::Vec3 ahead{0, 0, 1}, up{0, 1, 0};
  // Right is 1 and left is -1; straight ahead and straight behind both give 0, since neither lies
  // to a side.
  for (Side c : {Side{{1, 0, 1}, 1}, Side{{-1, 0, 1}, -1}, Side{{0, 0, 5}, 0}, Side{{0, 0, -1}, 0}})
    EXPECT_EQ(PlayerScript_old::AngleDir(ahead, c.towards, up), c.side) << c.towards.x;
  struct Ends {
    int n;
    const char *last, *ist;
  };
  // GetLast keeps the last n letters and GetIst drops the first n, so 2 gives "ne" and "rline".
  // Once n reaches the length of 7, both return the whole text.
  for (Ends c : {Ends{2, "ne", "rline"}, Ends{0, "", "Merline"}, Ends{6, "erline", "e"},
                 Ends{7, "Merline", "Merline"}, Ends{9, "Merline", "Merline"}}) {
    EXPECT_EQ(PlayerScript_old::GetLast("Merline", c.n), c.last) << c.n;
    EXPECT_EQ(PlayerScript_old::GetIst("Merline", c.n), c.ist) << c.n;
  }
}

TEST_F(GunnerTest, HidingTheGunsTakesTheHudItemsWithThem) {
  hero->showGuns();
  ASSERT_TRUE(hero->guns->active_self());
  ASSERT_TRUE(hero->HUDItems->active_self());
  hero->hideGuns();
  EXPECT_FALSE(hero->guns->active_self());
  EXPECT_FALSE(hero->HUDItems->active_self());
  EXPECT_TRUE(hero->GameItems->active_self()) << "the game items stay";
}

}  // namespace
