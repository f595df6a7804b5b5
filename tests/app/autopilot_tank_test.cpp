// The autopilot plays the tank level to its result from `--scene TankLevel`,
// and its recording replays frame for frame.
#include <gtest/gtest.h>

#include "tests/app/scene_autopilot.h"

namespace {

TEST(TankAutopilot, WinsLevelOneAndItsRecordingReplaysFrameForFrame) {
  app::PlayReport played = vtest::autopilot_wins_and_replays("TankLevel");
  for (const char* t :
       {"Escape:Mission1:Start", "Escape:Mission1:ShipDestroyed4", "Mission1:Success"})
    EXPECT_TRUE(vtest::has_text(played.events, t)) << t;
}

}  // namespace
