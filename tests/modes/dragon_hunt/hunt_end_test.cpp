// The hunt's timer and kill count, its one end, the kill-shot achievements and
// the slow motion.
#include <string>
#include <vector>

#include "core/preference_manager.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/level_win_fail.h"
#include "menus/services/play_services_manager.h"
#include "tests/modes/dragon_hunt/hunt_fixture.h"

namespace vtest {
namespace {

// Drives a loaded hunt to its end by a last kill or a time-out and checks what that leaves in the
// panels, the shared statics and the saved preferences. load_with fixes the number of dragons
// first. The cases then write TimeRemaining, send PlayDeathAnim or call PlayerHit directly, and
// step frames until the scene reacts. The slow motion cases use the same scene but watch the
// world's time scale, which a pause also changes.
class HuntEndTest : public HuntTest {
 protected:
  // Loads the first contract with the first seed that draws `n` dragons.
  void load_with(int n) {
    skip_tutorial();
    // The draw depends on the seed, so seeds are tried until one gives the wanted count. Both
    // resets must come before load, or a retry would start from the statics of the hunt before it.
    // FAIL returns from this helper only; the calling case runs on.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      reset_shared_statics(world);
      app::reset_game_statics();
      load(seed);
      if (hunt()->TotalDragonCount == n) return;
    }
    FAIL() << "no seed draws " << n;
  }
  std::string text(const char* name) {
    engine::GameObject* g = world.find(name);
    auto* t = g ? g->get<engine::TextMesh>() : nullptr;
    return t ? t->text : "";
  }
  LevelWinFail* result() { return world.find_object_of_type<LevelWinFail>(); }
};

TEST_F(HuntEndTest, TheTimerShowsMinutesAndSecondsWithoutLeadingZeros) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Fractions are cut, not rounded: 59.9 shows 0:59. Minutes wrap at the hour: 3725 s is 62 min 5
  // s and shows 2:5.
  for (Case c : {Case{65.5f, "1:5"}, Case{180, "3:0"}, Case{59.9f, "0:59"}, Case{600, "10:0"},
                 Case{3725, "2:5"}})
    EXPECT_EQ(DragonsSceneBehaviour::timerText(c.seconds), c.shown) << c.seconds;

  load_with(2);
  // The next frame takes one frame time off, so the extra half frame leaves the timer within half
  // a frame of 65.5, well inside the second that shows as 1:5.
  hunt()->TimeRemaining = 65.5f + world.options().frame_time / 2;
  frames(1);
  EXPECT_EQ(text("HuntTimer"), "1:5");
}

TEST_F(HuntEndTest, AKillCountsUp) {
  load_with(2);
  EXPECT_EQ(text("DragonCounts"), "(0/2)");
  // No frame runs between this message and the checks, so the text and the static count must
  // change within the call itself.
  live_dragons().front()->game_object().send_message("PlayDeathAnim");
  EXPECT_EQ(text("DragonCounts"), "(1/2)");
  EXPECT_EQ(Constants::KIll_count_dragons, 1);
  EXPECT_FALSE(hunt()->huntOver());
}

TEST_F(HuntEndTest, TheLastKillWinsEvenAfterTheGunnerWasHit) {
  load_with(2);
  prefs().set_int("KillShots", 7);
  // A hit sets isGameOver at once but does not end the hunt, so the last kill can still take it
  // back and win.
  live_dragons().front()->PlayerHit();
  ASSERT_TRUE(Constants::isGameOver);
  kill_all();
  EXPECT_TRUE(hunt()->huntOver());
  EXPECT_FALSE(Constants::isGameOver);
  ASSERT_TRUE(result() && result()->is_active_and_enabled());
  EXPECT_TRUE(active("WinTitle"));
  EXPECT_FALSE(active("LoseTitle"));
  EXPECT_EQ(prefs().get_int("RandomLevel", 1), 2);
  // The stored total grows by one per kill: 7 plus two dragons is 9.
  EXPECT_EQ(prefs().get_int("KillShots", 0), 9);

  // The end holds: the timer stops, a late hit fails nothing.
  const float left = hunt()->TimeRemaining;
  // The float compare below is exact on purpose: after the end not even one frame may be taken off
  // the timer.
  seconds(3);
  EXPECT_EQ(hunt()->TimeRemaining, left);
  bring("GroundDragon3")->PlayerHit();
  EXPECT_FALSE(Constants::isGameOver);
}

TEST_F(HuntEndTest, ATimeOutFailsAndALaterKillChangesNothing) {
  load_with(2);
  hunt()->TimeRemaining = 0.5f;
  ASSERT_TRUE(until([&] { return hunt()->huntOver(); }, 2));
  EXPECT_TRUE(Constants::isGameOver);
  ASSERT_TRUE(result() && result()->is_active_and_enabled());
  EXPECT_TRUE(active("LoseTitle"));
  EXPECT_FALSE(active("WinTitle"));
  EXPECT_EQ(prefs().get_int("RandomLevel", 1), 1);

  // The dragons outlive the time-out, so these kills do reach them. The run's count, the saved
  // total and the level must all stay as the failure left them.
  kill_all();
  EXPECT_TRUE(Constants::isGameOver);
  EXPECT_EQ(hunt()->DragonKilledCount, 0);
  EXPECT_EQ(prefs().get_int("KillShots", 0), 0);
  EXPECT_EQ(prefs().get_int("RandomLevel", 1), 1);
  const float left = hunt()->TimeRemaining;
  seconds(2);
  EXPECT_EQ(hunt()->TimeRemaining, left);
}

TEST_F(HuntEndTest, KillShotTotalsAskForTheirAchievementOnce) {
  struct Case {
    int before;
    int kills;
    std::vector<std::string> asked;
  };
  using P = PlayServicesManager;
  // An achievement is asked for only when a kill lands exactly on its total. 4 + 2 passes 5 and
  // then 6, so it asks once; 5 + 2 gives 6 and 7 and asks for nothing.
  const Case cases[] = {
      {0, 1, {P::A_FIRST_HUNT}},
      {4, 1, {P::A_FIVE_HUNT}},
      {9, 1, {P::A_TEN_HUNT}},
      {19, 1, {P::A_TWENTY_HUNT}},
      {49, 1, {P::A_FIFTY_HUNT}},
      {99, 1, {P::A_HUNDRED_HUNT}},
      {249, 1, {P::A_TWO_FIFTY_HUNT}},
      {499, 1, {P::A_FIVE_HUNRDRED_HUNT}},
      {4, 2, {P::A_FIVE_HUNT}},
      {5, 2, {}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.kills));
    load_with(2);
    prefs().set_int("KillShots", c.before);
    // Taken once before the kills: live_dragons leaves out the dead, so a fresh list would shift
    // the indexes after the first one.
    const auto present = live_dragons();
    for (int k = 0; k < c.kills; ++k) present[static_cast<std::size_t>(k)]->PlayDeathAnim();
    EXPECT_EQ(hunt()->achievementsRequested, c.asked);
    EXPECT_EQ(PreferenceManager::getKillShots(), c.before + c.kills);
  }
}

TEST_F(HuntEndTest, SlowMotionRampsToHalfHoldsAndComesBack) {
  load_with(1);
  DragonsSceneBehaviour* scene = hunt();
  engine::Time& time = world.time();
  scene->StartSlowMotion(0, 0.5f);
  // The ramp has to land on exactly 0.5, as the hold is timed from the first frame that shows this
  // value.
  ASSERT_TRUE(until([&] { return time.time_scale() == 0.5f; }, 2));
  const double heldFrom = time.time();
  scene->StartSlowMotion(0, 3);  // ignored: one runs
  ASSERT_TRUE(until([&] { return time.time_scale() > 0.5f; }, 3));
  // Had the second request been taken, the hold would last 3 s instead of 0.5.
  EXPECT_NEAR(time.time() - heldFrom, 0.5, 0.02);
  ASSERT_TRUE(until([&] { return !scene->isInSlowMotion; }, 2));
  EXPECT_EQ(time.time_scale(), 1);
  // Two more seconds' worth of frames show that the ignored request was not queued to run later.
  frames(120);
  EXPECT_EQ(time.time_scale(), 1);
}

TEST_F(HuntEndTest, APauseMidRampKeepsTimeStillUntilTheResume) {
  load_with(1);
  DragonsSceneBehaviour* scene = hunt();
  engine::Time& time = world.time();
  // Both rounds share one scene. The second can start only because the first waits for
  // isInSlowMotion to clear; a request during a run is ignored.
  for (bool down : {true, false}) {
    SCOPED_TRACE(down ? "on the way down" : "on the way up");
    scene->StartSlowMotion(0, 0.2f);
    if (down) {
      ASSERT_TRUE(until([&] { return time.time_scale() < 0.8f; }, 2));
    } else {
      // The hold must be seen first: the scale is also above 0.6 early on the way down, so the
      // next wait alone would catch the wrong ramp.
      ASSERT_TRUE(until([&] { return time.time_scale() == 0.5f; }, 2));
      ASSERT_TRUE(until([&] { return time.time_scale() > 0.6f; }, 2));
    }
    Methods::pauseGame();
    // A ramp that went on writing the time scale during the pause would lift it off zero within
    // these frames.
    frames(200);
    EXPECT_EQ(time.time_scale(), 0);
    EXPECT_TRUE(scene->isInSlowMotion);
    Methods::resumeGame();
    ASSERT_TRUE(until([&] { return !scene->isInSlowMotion; }, 4));
    EXPECT_EQ(time.time_scale(), 1);
  }
}

}  // namespace
}  // namespace vtest
