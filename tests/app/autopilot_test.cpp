// The autopilot plays the game as a player would, through the input driver
// only: it must win every escape level on a fresh save, go on with Next
// through the tutorial run, end a run that cannot finish with a loss report
// inside its time limit, and its recorded runs must replay frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "tests/app/escape_tries.h"

namespace {

app::PlayOptions autopilot_in_level(int level, int results = 1) {
  app::PlayOptions o;
  o.save_path = ":memory:";  // a fresh save that never touches the disk
  o.level = level;
  o.autopilot = true;
  o.levels = results;
  o.quiet_log = true;
  return o;
}

// Options replaying `recording`, which began in `level`, on a fresh save.
app::PlayOptions replay_in_level(int level, const app::RunRecord& recording) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = level;
  o.quiet_log = true;
  o.replay = recording;
  return o;
}

// The results in order; with `notes`, also what the autopilot said of a
// loss, which a replay (played without it) has not got.
std::string results_text(const app::PlayReport& r, bool notes = true) {
  std::ostringstream s;
  for (const app::LevelResult& x : r.results)
    s << "level " << x.level << (x.won ? " won" : " lost") << " at " << x.seconds << " s"
      << (x.note.empty() || !notes ? "" : ": " + x.note) << "; ";
  return s.str();
}

// --- every level ----------------------------------------------------------------

class EveryEscapeLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryEscapeLevel, IsWonByTheAutopilotOnAFreshSave) {
  const int level = GetParam();
  const int tries = vtest::tries_to_win(level);
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(autopilot_in_level(level, tries), out, err);

  ASSERT_EQ(r.results.size(), static_cast<std::size_t>(tries))
      << "level " << level << " did not end: " << r.ending << "; " << results_text(r);
  vtest::expect_first_tries(r.results, level, results_text(r));
  const app::LevelResult& result = r.results.back();
  EXPECT_EQ(result.level, level);
  EXPECT_EQ(result.mode, "escape");
  EXPECT_TRUE(result.won) << "level " << level << " was lost at " << result.seconds
                          << " s: " << result.note;
  EXPECT_EQ(r.exit_code, 0) << err.str();
  // The result screen saved what a player's win saves.
  auto saved = [&r](const std::string& prefix) {
    return std::any_of(r.changed.begin(), r.changed.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  };
  EXPECT_TRUE(saved("Latest_Level: (none) -> " + std::to_string(level)))
      << ::testing::PrintToString(r.changed);
  EXPECT_TRUE(!result.won || saved("PlayerCoins: (none) -> "))
      << ::testing::PrintToString(r.changed);
  // The retry after the lesson's beam took the beams away as he came.
  EXPECT_EQ(saved("MustDie: (none) -> 1"), level == Constants::MustDieLevel)
      << ::testing::PrintToString(r.changed);
}

// Every level's autopilot run, replayed from the text its recording writes,
// plays the same frames to the same analytics, saved values and result.
TEST_P(EveryEscapeLevel, ReplaysItsRecordedRunFrameForFrame) {
  const int level = GetParam();
  const int tries = vtest::tries_to_win(level);
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(autopilot_in_level(level, tries), out, err);
  ASSERT_EQ(played.results.size(), static_cast<std::size_t>(tries)) << played.ending;
  ASSERT_FALSE(played.recording.inputs.events.empty());

  // Through the text a file holds, so what --record writes is what replays.
  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  ASSERT_TRUE(back) << why;

  app::PlayOptions o = replay_in_level(level, *back);
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(o, out2, err2);

  EXPECT_EQ(replayed.exit_code, 0) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(replayed.events, played.events);
  EXPECT_EQ(replayed.changed, played.changed);
  EXPECT_EQ(results_text(replayed), results_text(played, false));
  EXPECT_EQ(replayed.recording.inputs.events, played.recording.inputs.events);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryEscapeLevel, ::testing::Range(1, 22),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Level" + std::to_string(p.param);
                         });

// --- the run around the levels ------------------------------------------------------

TEST(Autopilot, GoesOnWithNextThroughTheTutorialRun) {
  // During the first run the result screen hides its Menu button; Next takes
  // the autopilot from level 1 into level 2 through the loading scene.
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(autopilot_in_level(1, 2), out, err);
  ASSERT_EQ(r.results.size(), 2u) << r.ending << "\n" << out.str();
  EXPECT_EQ(r.results[0], (app::LevelResult{1, true, r.results[0].seconds, "", "escape"}));
  EXPECT_EQ(r.results[1], (app::LevelResult{2, true, r.results[1].seconds, "", "escape"}));
  EXPECT_NE(out.str().find("scene: LoadingScene"), std::string::npos);
  EXPECT_NE(std::find(r.changed.begin(), r.changed.end(), "EscapeLevel: (none) -> 3"),
            r.changed.end());
}

TEST(Autopilot, PlaysFromTheStartUpScreensThroughTheMenu) {
  // Without a level it accepts the consent panel and presses Play, which on
  // a fresh save starts the tutorial run's first level.
  app::PlayOptions o = autopilot_in_level(0);
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(o, out, err);
  ASSERT_EQ(r.results.size(), 1u) << r.ending;
  EXPECT_EQ(r.results[0].level, 1);
  EXPECT_TRUE(r.results[0].won) << r.results[0].note;
  EXPECT_NE(std::find(r.changed.begin(), r.changed.end(), "first: (none) -> 1"), r.changed.end());
  EXPECT_NE(out.str().find("scene: Menu"), std::string::npos);
}

TEST(Autopilot, PlaysTheTutorialRunThenChoosesTheNextLevelOnTheEpisodeScreen) {
  // From the menu: Play, then Next through levels 1 to 6 (the result screen
  // hides Menu until the tutorial run is over), then Menu, and level 7 chosen
  // on the episode screen, lost once in its lesson's beam and won on Retry.
  app::PlayOptions o = autopilot_in_level(0, 8);
  o.scene = "Menu";
  o.events = true;
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(o, out, err);
  ASSERT_EQ(r.results.size(), 8u) << r.ending << "\n" << results_text(r);
  vtest::expect_first_tries(r.results, 1, results_text(r));
  EXPECT_EQ(r.results.back(), (app::LevelResult{7, true, r.results.back().seconds, "", "escape"}));
  // The menu came back exactly once: after the sixth result.
  const std::string text = out.str();
  std::size_t first = text.find("scene: Menu");
  ASSERT_NE(first, std::string::npos);
  std::size_t second = text.find("scene: Menu", first + 1);
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_EQ(text.find("scene: Menu", second + 1), std::string::npos);
  EXPECT_GT(second, text.find("Mission6:Success"));
  EXPECT_LT(second, text.find("Mission7:Start"));
}

TEST(Autopilot, EndsARunThatCannotFinishWithALossReportInItsTimeLimit) {
  // Three seconds are too few for any level: the run stops on time and says
  // where the autopilot was, and the command answers failure.
  app::PlayOptions o = autopilot_in_level(8);
  o.seconds = 3;
  std::ostringstream out, err;
  app::PlayReport r = app::run_play(o, out, err);
  EXPECT_EQ(r.frames, 180u);
  EXPECT_TRUE(r.results.empty());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.ending.find("time limit of 3.00 s reached in level 8"), std::string::npos)
      << r.ending;
  EXPECT_NE(r.ending.find("health 100 of 100"), std::string::npos) << r.ending;
  EXPECT_NE(out.str().find("results:\n  none"), std::string::npos) << out.str();
}

TEST(Autopilot, TheRunReportsTheFrameRateTheHeroAsksFor) {
  app::PlayOptions o = autopilot_in_level(1);
  o.seconds = 1;
  std::ostringstream out, err;
  app::run_play(o, out, err);
  EXPECT_NE(out.str().find("target frame rate: 60\n"), std::string::npos) << out.str();
}

// --- recorded runs ----------------------------------------------------------------------

// --seconds bounds a replay as it bounds any run.
TEST(RecordedRun, ATimeLimitBoundsAReplay) {
  std::ostringstream out, err;
  app::PlayOptions rec = autopilot_in_level(3);
  rec.seconds = 3;
  rec.levels = 0;
  app::PlayReport played = app::run_play(rec, out, err);
  ASSERT_GT(played.recording.frames, 120u);

  app::PlayOptions o = replay_in_level(3, played.recording);
  o.seconds = 1;
  std::ostringstream out2, err2;
  app::PlayReport r = app::run_play(o, out2, err2);
  EXPECT_EQ(r.exit_code, 0) << err2.str();
  EXPECT_LT(r.frames, played.recording.frames);
  EXPECT_NE(r.ending.find("time limit of 1.00 s"), std::string::npos) << r.ending;
}

// Found out before the run, not after it, when the recording would be lost.
TEST(RecordedRun, AnUnwritableRecordingPathIsRefusedBeforeTheRunStarts) {
  for (const std::string& path :
       {std::string("/nonexistent-folder/run.txt"), ::testing::TempDir()}) {
    SCOPED_TRACE(path);
    app::PlayOptions o = autopilot_in_level(3);
    o.record_path = path;
    std::ostringstream out, err;
    app::PlayReport r = app::run_play(o, out, err);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.frames, 0u);
    EXPECT_NE(err.str().find("cannot write the recording to " + path), std::string::npos)
        << err.str();
  }
}

TEST(RecordedRun, IsRefusedUnderAnotherSeedOrStart) {
  std::ostringstream out, err;
  app::PlayOptions rec = autopilot_in_level(3);
  rec.seconds = 2;
  rec.levels = 0;
  app::PlayReport played = app::run_play(rec, out, err);
  ASSERT_GT(played.recording.frames, 0u);

  struct Case {
    const char* what;
    std::uint64_t seed;
    int level;
    const char* reason;
  };
  for (const Case& c : {Case{"another seed", 2, 3, "the seed differs (recorded 1, now 2)"},
                        Case{"another level", 1, 4, "the start differs"}}) {
    app::PlayOptions o = replay_in_level(c.level, played.recording);
    o.seed = c.seed;
    std::ostringstream out2, err2;
    app::PlayReport r = app::run_play(o, out2, err2);
    EXPECT_EQ(r.exit_code, 2) << c.what;
    EXPECT_EQ(r.frames, 0u) << c.what << ": a refused replay runs no frame";
    EXPECT_NE(err2.str().find(c.reason), std::string::npos) << c.what << ": " << err2.str();
  }
}

}  // namespace
