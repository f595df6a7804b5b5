// The hero's feet on the autopilot's level 1: steps on the compound's tiles
// once he walks, none in the first second after the level loads.
#include <gtest/gtest.h>

#include <sstream>

#include "app/play.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace {

TEST(AutopilotFootsteps, TheHeroWalksLevelOneOnTheTilesWithSilenceAtTheStart) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.level = 1;
  o.autopilot = true;
  o.levels = 1;
  o.quiet_log = true;
  std::ostringstream out, err;
  app::PlayRun run(o, out, err);
  ASSERT_TRUE(run.start()) << err.str();
  engine::World& world = run.world();
  double loadedAt = -1;
  while (run.step()) {
    if (loadedAt < 0 && world.active_scene() == "Quorvale")
      loadedAt = world.time().unscaled_time() - world.time().time_since_level_load();
  }
  app::PlayReport r = run.finish();
  ASSERT_EQ(r.results.size(), 1u);
  EXPECT_TRUE(r.results.front().won);
  ASSERT_GE(loadedAt, 0);

  int tiles = 0, other = 0;
  for (const engine::PlayRecord& p : world.service<engine::AudioSystem>().played()) {
    if (p.object != "Feet") continue;
    EXPECT_GE(p.time - loadedAt, 1.0 - 1e-6) << p.clip;
    (p.clip == "StepTiles" ? tiles : other) += 1;
  }
  EXPECT_GT(tiles, 20);
  EXPECT_EQ(other, 0);
}

}  // namespace
