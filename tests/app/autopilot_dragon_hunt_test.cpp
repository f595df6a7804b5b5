// The autopilot plays a dragon hunt to its result from `--scene DragonHunt`:
// the first contract after the scope tutorial, whose recording replays frame
// for frame, and a late contract with flying and fleeing dragons.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {

app::PlayOptions hunt() {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = "DragonHunt";
  o.quiet_log = true;
  return o;
}

// Looks for the whole line, old value included, so "RandomLevel: (none) -> 2" does not match a
// change that started from another value.
bool changed(const app::PlayReport& r, const std::string& line) {
  for (const auto& c : r.changed)
    if (c == line) return true;
  return false;
}

// Matches the start and end of a line and ignores the old value between. For "RandomLevel: (none)
// -> 19" and "-> 19" the tail compared starts at 25 - 5 = 20. The colon keeps longer keys out, and
// the size check keeps the subtraction from wrapping below zero.
bool changed_to(const app::PlayReport& r, const std::string& key, const std::string& value) {
  for (const auto& c : r.changed)
    if (c.rfind(key + ":", 0) == 0 && c.size() >= value.size() &&
        c.compare(c.size() - value.size(), value.size(), value) == 0)
      return true;
  return false;
}

TEST(DragonHuntAutopilot, WinsTheFirstContractAfterTheTutorialAndItsRecordingReplays) {
  app::PlayOptions o = hunt();
  o.autopilot = true;
  o.levels = 1;
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(o, out, err);
  ASSERT_EQ(played.exit_code, 0) << played.ending << "\n" << err.str();
  ASSERT_EQ(played.results.size(), 1u);
  EXPECT_EQ(played.results[0].level, -1);
  EXPECT_EQ(played.results[0].mode, "dragon hunt");
  EXPECT_TRUE(played.results[0].won);
  EXPECT_TRUE(changed(played, "GameTutorial: (none) -> 1"));
  EXPECT_TRUE(changed(played, "RandomLevel: (none) -> 2"));
  EXPECT_NE(out.str().find("level -1 (dragon hunt): won"), std::string::npos);
  // A replay of no input would show little, so the recording must hold events first.
  ASSERT_FALSE(played.recording.inputs.events.empty());

  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  ASSERT_TRUE(back) << why;
  app::PlayOptions r = hunt();
  r.replay = *back;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(r, out2, err2);
  EXPECT_EQ(replayed.exit_code, 0) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(replayed.changed, played.changed);
  ASSERT_EQ(replayed.results.size(), 1u);
  EXPECT_TRUE(replayed.results[0].won);
  // Compared without a tolerance: the replay has to take exactly the same time.
  EXPECT_EQ(replayed.results[0].seconds, played.results[0].seconds);
}

TEST(DragonHuntAutopilot, WinsALateContractOfEveryKind) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    app::PlayOptions o = hunt();
    o.autopilot = true;
    o.levels = 1;
    o.seed = seed;
    std::ostringstream out, err;
    app::PlayRun run(o, out, err);
    ASSERT_TRUE(run.start()) << err.str();
    // The scene is built at the end of the first frame, from this save.
    auto& prefs = run.world().service<engine::Prefs>();
    // Must be written after start(), which makes the world, and before the first step(), which
    // builds the hunt from it. Winning contract 18 then moves the value to 19.
    prefs.set_int("RandomLevel", 18);
    for (const char* seen : {"GameTutorial", "Level3Tutorial", "Level5Tutorial"})
      prefs.set_int(seen, 1);
    // The body is empty because step() does the work and returns false once the run is over;
    // finish() then gives the report.
    while (run.step()) {
    }
    app::PlayReport report = run.finish();
    ASSERT_EQ(report.results.size(), 1u) << report.ending;
    EXPECT_TRUE(report.results[0].won) << report.results[0].note;
    // The value was set by hand above, so only the key and the new value are checked.
    EXPECT_TRUE(changed_to(report, "RandomLevel", "-> 19"));
  }
}

}  // namespace
