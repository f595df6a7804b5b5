// The autopilot plays the wave level to its result from `--scene WaveLevel`,
// saves the level, and its recording replays frame for frame.
#include <gtest/gtest.h>

#include "tests/app/scene_autopilot.h"

namespace {

TEST(WaveAutopilot, WinsLevelOneSavesItAndItsRecordingReplaysFrameForFrame) {
  app::PlayReport played = vtest::autopilot_wins_and_replays("WaveLevel");
  EXPECT_TRUE(vtest::has_text(played.events, "Mission1:Success"));
  EXPECT_FALSE(vtest::has_text(played.events, "Mission1:Fail"));
  EXPECT_TRUE(vtest::has_text(played.changed, "Level: (none) -> 1"));
  ASSERT_FALSE(played.results.empty());
  EXPECT_EQ(played.results.front().mode, "wave");
}

}  // namespace
