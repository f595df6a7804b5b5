// The autopilot plays the tank level to its result from `--scene TankLevel`,
// and its recording replays frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"

namespace {

app::PlayOptions tank_level() {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = "TankLevel";
  o.quiet_log = true;
  return o;
}

bool has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(TankAutopilot, WinsLevelOneAndItsRecordingReplaysFrameForFrame) {
  app::PlayOptions o = tank_level();
  o.autopilot = true;
  o.levels = 1;
  std::ostringstream out, err;
  app::PlayReport played = app::run_play(o, out, err);
  ASSERT_EQ(played.exit_code, 0) << played.ending << "\n" << err.str();
  ASSERT_EQ(played.results.size(), 1u);
  EXPECT_EQ(played.results[0].level, 1);
  EXPECT_TRUE(played.results[0].won);
  for (const char* t :
       {"Escape:Mission1:Start", "Escape:Mission1:ShipDestroyed4", "Mission1:Success"})
    EXPECT_TRUE(has(played.events, t)) << t;
  ASSERT_FALSE(played.recording.inputs.events.empty());

  std::string why;
  auto back = app::RunRecord::parse(played.recording.to_text(), &why);
  ASSERT_TRUE(back) << why;
  app::PlayOptions r = tank_level();
  r.replay = *back;
  std::ostringstream out2, err2;
  app::PlayReport replayed = app::run_play(r, out2, err2);
  EXPECT_EQ(replayed.exit_code, 0) << err2.str();
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(replayed.events, played.events);
  EXPECT_EQ(replayed.changed, played.changed);
  ASSERT_EQ(replayed.results.size(), 1u);
  EXPECT_TRUE(replayed.results[0].won);
  EXPECT_EQ(replayed.results[0].seconds, played.results[0].seconds);
}

}  // namespace
