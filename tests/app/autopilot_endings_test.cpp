// The autopilot on the levels that carry a scripted ending: level 3 is won
// by boarding the helicopter before the exit, level 19 by walking into the
// smoke-screen cut after the last hint, and level 2 at its exit with the bed
// beyond it left alone.
#include <gtest/gtest.h>

#include <string>

#include "app/play.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/level_end_latch.h"
#include "tests/app/escape_tries.h"

namespace {

struct Watched {
  bool held = false;      // an ending held the level's end
  bool cameraOn = false;  // the ending's own camera took over
  app::PlayReport report;
};

Watched play_level(int level, const std::string& camera) {
  Watched w;
  w.report = vtest::play_watching(vtest::in_level(level), [&](engine::World& world) {
    if (auto* latch = world.find_service<LevelEndLatch>(); latch && latch->held()) w.held = true;
    if (!camera.empty())
      if (engine::GameObject* cam = world.find(camera); cam && cam->active_in_hierarchy())
        w.cameraOn = true;
  });
  return w;
}

TEST(AutopilotEndings, WinsEachLevelByItsOwnWayOut) {
  struct Case {
    int level;
    const char* camera;
    bool byEnding;
  };
  for (const Case& c :
       {Case{3, "HeliCamera", true}, Case{19, "SmokeCamera", true}, Case{2, "", false}}) {
    SCOPED_TRACE(c.level);
    Watched w = play_level(c.level, c.camera);
    ASSERT_EQ(w.report.results.size(), 1u) << w.report.ending;
    EXPECT_TRUE(w.report.results.front().won) << w.report.results.front().note;
    EXPECT_EQ(w.held, c.byEnding);
    EXPECT_EQ(w.cameraOn, c.byEnding);
  }
}

}  // namespace
