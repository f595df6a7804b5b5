// The autopilot in "ActionYard": it walks to the ladder, climbs to the
// landing and back down; the recording of that run replays to the same
// heights frame for frame.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/play.h"
#include "app/run_record.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/app/replay_options.h"

namespace {

struct Heights {
  std::vector<float> each_frame;
  float highest = -1;
};

// Steps a run to its end and keeps the hero's height in every frame.
Heights run(app::PlayOptions o, app::PlayReport* report) {
  std::ostringstream out, err;
  app::PlayRun r(o, out, err);
  Heights h;
  if (!r.start()) return h;
  while (r.step()) {
    engine::GameObject* hero = r.world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
    float y = hero ? hero->transform().position().y : -1;
    h.each_frame.push_back(y);
    if (y > h.highest) h.highest = y;
  }
  *report = r.finish();
  return h;
}

app::PlayOptions yard() {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = "ActionYard";
  o.seconds = 60;
  o.quiet_log = true;
  return o;
}

TEST(AutopilotInTheYard, ClimbsToTheLandingAndBackAndTheRecordingReplays) {
  app::PlayOptions o = yard();
  o.autopilot = true;
  app::PlayReport played;
  Heights h = run(o, &played);
  ASSERT_FALSE(h.each_frame.empty()) << played.ending;
  EXPECT_GT(h.highest, 2.8f) << "it reached the landing";
  EXPECT_LT(h.each_frame.back(), 0.3f) << "and came back down";

  app::PlayReport replayed;
  Heights again = run(vtest::replaying(yard(), played), &replayed);
  EXPECT_EQ(replayed.frames, played.frames);
  EXPECT_EQ(again.each_frame, h.each_frame);
}

}  // namespace
