// The autopilot on the levels whose props carry the hero: level 20 is won
// up the lift (fast-forwarded) to the gallery's hint and down the escalator,
// and the run written by --record replays frame for frame from its file;
// level 15 is won with the climb down the ladder seen through.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "app/play.h"
#include "content/scenes/quorvale_rides.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/escalator_step_action.h"
#include "level_content/ladder_up_down.h"
#include "level_content/player_lift_controller.h"
#include "tests/app/escape_tries.h"

namespace {

using content::QuorvaleRides;

using vtest::in_level;

// What a run went through, frame by frame.
struct Seen {
  bool on_gallery = false, fast_forward = false, on_step = false, hero_hidden = false,
       ladder_done = false;
};

void watch(engine::World& world, Seen& s) {
  engine::GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) {
    s.hero_hidden = true;
  } else if (hero->transform().position().y > QuorvaleRides::kGalleryTop - 0.2f) {
    s.on_gallery = true;
  }
  if (world.time().time_scale() == 2) s.fast_forward = true;
  if (engine::GameObject* carrier = world.find_with_tag(Constants::TAG_PLAYER_POSITION))
    if (engine::Transform* p = carrier->transform().parent())
      if (p->game_object().get<EscalatorStepAction>()) s.on_step = true;
  for (LadderUpDown* l : world.find_objects_of_type<LadderUpDown>())
    if (l->isReachedToDestination) s.ladder_done = true;
}

app::PlayReport play(const app::PlayOptions& o, Seen& seen) {
  return vtest::play_watching(o, [&seen](engine::World& world) { watch(world, seen); });
}

TEST(AutopilotLift, Level20GoesUpTheLiftAndDownTheEscalatorAndItsRecordReplays) {
  // Named for this process: other checkouts may run the same test at once.
  const std::string file =
      ::testing::TempDir() + "vostrand_level20_" + std::to_string(::getpid()) + ".rec";
  app::PlayOptions o = in_level(QuorvaleRides::kLiftLevel);
  o.record_path = file;
  Seen played;
  app::PlayReport r = play(o, played);
  ASSERT_EQ(r.results.size(), 1u) << r.ending;
  EXPECT_TRUE(r.results.front().won) << r.results.front().note;
  EXPECT_TRUE(played.on_gallery) << "the gallery's hint is reached by the lift";
  EXPECT_TRUE(played.fast_forward);
  EXPECT_TRUE(played.on_step) << "and left by the escalator";

  app::PlayOptions again = in_level(QuorvaleRides::kLiftLevel);
  again.autopilot = false;
  again.replay_path = file;
  Seen replayed;
  app::PlayReport back = play(again, replayed);
  std::remove(file.c_str());
  EXPECT_EQ(back.exit_code, 0) << back.ending;
  EXPECT_EQ(back.frames, r.frames);
  EXPECT_EQ(back.events, r.events);
  EXPECT_EQ(back.changed, r.changed);
  ASSERT_EQ(back.results.size(), 1u) << back.ending;
  EXPECT_TRUE(back.results.front().won);
  EXPECT_EQ(back.results.front().seconds, r.results.front().seconds);
  EXPECT_TRUE(replayed.on_gallery && replayed.fast_forward && replayed.on_step);
}

TEST(AutopilotLift, Level15IsWonDownTheLadder) {
  Seen seen;
  app::PlayReport r = play(in_level(QuorvaleRides::kLadderLevel), seen);
  ASSERT_EQ(r.results.size(), 1u) << r.ending;
  EXPECT_TRUE(r.results.front().won) << r.results.front().note;
  EXPECT_TRUE(seen.hero_hidden) << "the dummy climbs down in his place";
  EXPECT_TRUE(seen.ladder_done);
}

}  // namespace
