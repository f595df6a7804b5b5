// The autopilot on the levels that tell a story: each is won on a fresh
// save with its story seen through to the step that needs the player, and
// the recording of that run replays it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "combat/agent_firing.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/conver_belt_gift.h"
#include "level_content/door_open_with_gun.h"
#include "level_content/get_bag_from_conveyer_belt.h"
#include "level_content/level3_cinematics.h"
#include "level_content/metal_dector.h"
#include "level_content/mockup_move_player.h"
#include "level_content/move_gifts.h"
#include "level_content/player_put_bag_on_metal_detector.h"
#include "level_content/prison_door_open_cinematics.h"
#include "level_content/shout_script.h"
#include "level_content/stop_plan_from_take_off.h"
#include "level_content/stop_player_to_open_door.h"
#include "player/controller_3d_example.h"
#include "tests/app/escape_tries.h"

namespace {

using vtest::in_level;
using vtest::play_level;
using vtest::Seen;
using vtest::Watched;

// False when the object or its Animator is missing, not a failure, so it can be asked on any
// frame, before the character exists or after it has gone.
bool in_state(engine::World& world, const char* who, const char* state) {
  engine::GameObject* o = world.find(who);
  auto* anim = o ? o->get<engine::Animator>() : nullptr;
  return anim && anim->current_state().name == state;
}

// One row of the table: the level to start in, the words a failure prints, and the test of the
// world that says the story got through. The tests is handed a world and captures nothing, so one
// row serves both a played run and its replay.
struct Story {
  int level;
  const char* what;
  Seen seen;
};

// Both table-driven tests loop over these rows, so a new row is checked for the win and for the
// replay alike. Each predicate asks for all its conditions in the same call and checks its lookups
// for null first, since an object may not be there yet.
const Story kStories[] = {
    {3, "the guard's gun taken after the visit",
     [](engine::World& world) {
       // The gun message and the gun in hand must hold together: the text alone would not show
       // that he took it.
       auto* cine = world.find_object_of_type<Level3Cinematics>();
       auto* hands = world.find_object_of_type<AgentFiring>();
       return cine && cine->msg && cine->msg->text == Level3Cinematics::kGunText && hands &&
              hands->alreadyHasGun;
     }},
    {4, "his door shot open and the prisoner's key taken",
     [](engine::World& world) {
       // The door counts as open once its body has no constraints left. The key flag is a static
       // member, not looked up in the world, so the door's state is what ties the answer to this
       // world.
       auto* door = world.find_object_of_type<DoorOpenWithGun>();
       auto* body = door ? door->rigidBody.get() : nullptr;
       return body && body->constraints == engine::RigidbodyConstraints::None &&
              StopPlayerToOpenDoor::isPlayerHasKey;
     }},
    {5, "the principal blinded by the basket",
     [](engine::World& world) { return in_state(world, "Principal", "BlindWalk"); }},
    {7, "the gift machine's belt started and a gift taken",
     [](engine::World& world) {
       // The belt's motion is read from its material: a texture offset whose y is no longer 0 has
       // scrolled.
       auto* belt = world.find_object_of_type<ConverBeltGift>();
       auto* surface = belt ? belt->rend.get() : nullptr;
       return surface && surface->material()->texture_offset("_MainTex").y != 0 &&
              !world.find("GiftBlocker");
     }},
    {9, "the flower given in the hostel",
     [](engine::World& world) { return in_state(world, "HostelGirlFriend", "Propose"); }},
    {10, "the bag put down and the detector gone off, no belt point touched",
     [](engine::World& world) {
       // A taker that is still enabled stands for no belt point touched; the test that puts a
       // point in his way reads a disabled one as a touch.
       auto* security = world.find_object_of_type<PlayerPutBagOnMetalDetector>();
       auto* detector = world.find_object_of_type<MetalDector>();
       auto* taker = world.find_object_of_type<GetBagFromConveyerBelt>();
       return security && security->hintTarget == 999 && detector &&
              !detector->game_object().get<engine::Collider>()->enabled() && taker &&
              taker->enabled();
     }},
    {11, "the lock shot open, the camera back on him and a guard bought off",
     [](engine::World& world) {
       auto* lock = world.find_object_of_type<PrisonDoorOpenCinematics>();
       auto* bribe = world.find_object_of_type<shoutScript>(true);
       return lock && lock->health <= 0 && lock->playerCam && lock->playerCam->active_self() &&
              bribe && bribe->BribedSoldier;
     }},
    {13, "the parachutist landed and walked up",
     [](engine::World& world) {
       engine::GameObject* drop = world.find("ParachuteDrop");
       auto* walker = drop ? drop->get<MockupMovePlayer>() : nullptr;
       return walker && !walker->Mockup->active_self() && !world.find("Canopy");
     }},
    {16, "in the tower, the plane stopped and out again",
     [](engine::World& world) {
       auto* t = world.find_object_of_type<StopPlanFromTakeOff>();
       return t && t->hintTargetToExitControlTower == 999 && t->hintTargetToStopPlan == 999 &&
              t->hintTargetToEnterControlTower == 999;
     }},
    {18, "the arrival at the lodge watched to its end",
     [](engine::World& world) {
       // The story's parent must still be found while its arrival child is not; without the parent
       // check, a world that never had the story would pass as one that had finished it.
       engine::GameObject* hud = world.find("HUDCanvas");
       return world.find("LevelStories/Level18Story") &&
              !world.find("LevelStories/Level18Story/MotelArrival") && hud && hud->active_self();
     }},
};

// An ASSERT that fails here leaves the whole loop, so later levels go unplayed; a failed EXPECT
// lets them run. The trace names the level either way.
TEST(AutopilotStories, WinsEachStoryLevelWithItsSequenceSeen) {
  for (const Story& s : kStories) {
    SCOPED_TRACE("level " + std::to_string(s.level) + ": " + s.what);
    Watched w = play_level(in_level(s.level), s.seen);
    // Levels differ in how many results they take, so the count comes from the level. It is
    // asserted first because back() on an empty list is undefined.
    ASSERT_EQ(w.report.results.size(), static_cast<std::size_t>(vtest::tries_to_win(s.level)))
        << w.report.ending;
    vtest::expect_first_tries(w.report.results, s.level, w.report.ending);
    EXPECT_TRUE(w.report.results.back().won) << w.report.results.back().note;
    EXPECT_TRUE(w.seen);
  }
}

// Steps the run by hand, because the world has to be altered between two frames: first until a
// belt point exists, then, with that point moved and held, to the end of the run.
TEST(AutopilotStories, WalksRoundABeltPointLeftInHisWay) {
  // One point of level 10's belt stands still on the straight line from
  // where he starts to the first hint.
  std::ostringstream out, err;
  app::PlayRun run(in_level(10), out, err);
  ASSERT_TRUE(run.start());
  // The loop below also stops when the run ends, which leaves this null for the assert to catch.
  engine::GameObject* point = nullptr;
  while (!point && run.step()) point = run.world().find_with_tag("luggageOnCoveyer");
  ASSERT_TRUE(point);
  point->transform().set_position({33, 0.6f, 29});
  point->get<MoveGifts>()->target = point;  // a point on its target stays put
  // Both flags latch: once set on some frame they stay set, whatever later frames show.
  bool passed = false, touched = false;
  while (run.step()) {
    engine::GameObject* hero = run.world().find_with_tag("Fireman");
    // The point stands at x 33, so at 32.5 he is not yet counted as past it, while at 31.9 he is.
    if (hero && hero->transform().position().x < 32) passed = true;
    auto* taker = run.world().find_object_of_type<GetBagFromConveyerBelt>();
    if (taker && !taker->enabled()) touched = true;
  }
  app::PlayReport report = run.finish();
  ASSERT_EQ(report.results.size(), 1u) << report.ending;
  EXPECT_TRUE(report.results.front().won) << report.results.front().note;
  EXPECT_TRUE(passed) << "went on past it";
  EXPECT_FALSE(touched);
}

TEST(AutopilotStories, WatchesTheLodgeArrivalAtDoubleSpeed) {
  bool fast = false;
  // The answer is gathered in the captured flag, which keeps a double speed seen on any one call
  // even if the scale drops back later. The returned false is not a verdict, and w.seen goes
  // unchecked.
  Watched w = play_level(in_level(18), [&fast](engine::World& world) {
    fast = fast || world.time().time_scale() == 2;
    return false;
  });
  ASSERT_EQ(w.report.results.size(), 1u) << w.report.ending;
  EXPECT_TRUE(w.report.results.front().won);
  EXPECT_TRUE(fast) << "the intro's fast control was tapped";
}

// Plays each story level, passes its recording through text and back, and replays it under the
// same predicate, so the replay must reach the story step as well as the result.
TEST(AutopilotStories, AStoryLevelsRecordingReplaysItsStory) {
  for (const Story& s : kStories) {
    SCOPED_TRACE(s.level);
    Watched played = play_level(in_level(s.level), s.seen);
    ASSERT_TRUE(played.seen);
    // A level may need a loss before its win: level 7 takes two tries, so both the played run and
    // the replay must hold two results.
    const std::size_t tries = static_cast<std::size_t>(vtest::tries_to_win(s.level));
    ASSERT_EQ(played.report.results.size(), tries) << played.report.ending;
    std::string why;
    auto back = app::RunRecord::parse(played.report.recording.to_text(), &why);
    ASSERT_TRUE(back) << why;
    // Starts from the same options as the recorded run, since a replay is refused when its start
    // differs; with the autopilot off, the recorded input is what drives it.
    app::PlayOptions r = in_level(s.level);
    r.autopilot = false;
    r.replay = *back;
    Watched replayed = play_level(r, s.seen);
    EXPECT_TRUE(replayed.seen);
    ASSERT_EQ(replayed.report.results.size(), tries) << replayed.report.ending;
    EXPECT_TRUE(replayed.report.results.back().won);
    // Compared exactly, with no tolerance: a replay that drifts in time fails even if it still
    // wins.
    EXPECT_EQ(replayed.report.results.back().seconds, played.report.results.back().seconds);
    EXPECT_EQ(replayed.report.frames, played.report.frames);
  }
}

}  // namespace
