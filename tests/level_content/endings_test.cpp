// The scripted endings standing in the real "Quorvale": how long each takes
// from its trigger to the win and what the screen shows meanwhile, the goal
// counter's poll, the level each belongs to, the counters a new play starts
// from, the one end a level has, and the moving parts of the longer ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "level_content/enable_escape_check_point_type.h"
#include "level_content/enable_level_escape.h"
#include "level_content/f22_script.h"
#include "level_content/f8_escape.h"
#include "level_content/high_jack_plan.h"
#include "level_content/level19_cine1.h"
#include "level_content/level7_escape_point.h"
#include "level_content/level_ending_placement.h"
#include "level_content/player_change_cloth.h"
#include "level_content/player_hide_in_dumbster.h"
#include "level_content/player_hight_jack_plan.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/hud_script.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/level_marker.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// How a row of the table below is set off. Counter needs the shared hint count raised to the
// ending's target, Contact fires because the ending is placed on the hero, and Start needs nothing
// after placement.
enum class Trigger { Counter, Contact, Start };

// Fixture for the endings. A test calls load() first, since the other helpers look up objects of
// the built level, then place(), then raises a counter or lets time run. Several loads may follow
// one another in one test, so events are counted from seen_ and not from zero.
class Endings : public vtest::QuorvaleSceneTest {
 protected:
  // Dereferenced without a check, so a level must already be built.
  LevelEndingPlacement& placement() { return *world.find_object_of_type<LevelEndingPlacement>(); }
  // Stands the ending where the hero is, so a contact ending meets him at the next step.
  GameObject* place(const std::string& name, int hintTarget = 1) {
    Pose pose;
    pose.position = hero()->transform().position();
    return placement().Place(name, pose, hintTarget);
  }
  GameObject* rig() { return &world.find_object_of_type<Follow>(true)->game_object(); }
  LevelEndLatch& latch() { return LevelEndLatch::of(world); }
  // Follows the level selected at the time of the call: on level 7 it is "Mission7:Success".
  std::string success() {
    return "Mission" + std::to_string(Constants::Selected_Level) + ":Success";
  }
  // Design events since the last load (one world keeps the analytics of every play).
  int count(const std::string& text) {
    // Each comparison adds 0 or 1, starting at the first event after the last load.
    int n = 0;
    const auto texts = design();
    for (std::size_t i = seen_; i < texts.size(); ++i) n += texts[i] == text;
    return n;
  }
  void load(int level) {
    // Taken before the build, so events of the build itself belong to the new play. Without it the
    // win of an earlier table row would make won() true at once in the next.
    seen_ = design().size();
    QuorvaleSceneTest::load(level);
    frames(1);  // the level's own ending is placed a frame after the build
  }
  bool won() { return count(success()) > 0; }
  // Seconds from the frame an ending holds the level's end to its win.
  double fire_to_win(double max_seconds) {
    if (!until([&] { return latch().held(); }, 2)) return -1;
    const double t0 = now();
    if (!until([&] { return won(); }, max_seconds)) return -1;
    return now() - t0;
  }
  // Takes a plain child name or a path such as "Jet/Hook" and gives null when nothing is found.
  GameObject* child(GameObject* root, const std::string& name) {
    engine::Transform* t = root->transform().find(name);
    return t ? &t->game_object() : nullptr;
  }
  // Index in design() of the current play's first event.
  std::size_t seen_ = 0;
  // One hit worth ten times his full health, for example 1000 for a hero with 100.
  void kill_hero() {
    auto* health = hero()->get<HealthController>();
    health->getHitWithDamage(health->totalHealth * 10, 0, 0);
  }
};

// Runs each ending in a fresh play: place it, set it off, time it from latch to win, then compare
// the hero, the camera rig and the ending's own camera with the row.
TEST_F(Endings, EachEndingWinsOnceAfterItsDelayWithItsCamera) {
  struct Case {
    const char* name;
    int level;
    Trigger trigger;
    double seconds;
    bool heroHidden;
    const char* camera;  // the ending's camera that takes over, "" for none
  };
  // GoToSleep and Level19Cine1 run on the levels they are bound to, because elsewhere they do
  // nothing, as later tests show. The other rows use level 7.
  const Case cases[] = {
      {"PlayerLevelEndEscape", 7, Trigger::Counter, 2, true, "EscapeCamera"},
      {"HighJackPlan", 7, Trigger::Counter, 13, true, "PlaneCamera"},
      {"EscapeFrom", 7, Trigger::Counter, 1.5, true, "CarCamera"},
      {"F8Escape", 7, Trigger::Counter, 10, true, "CarCamera"},
      {"F9Escape", 7, Trigger::Counter, 10, true, "F9Camera"},
      {"HeliEscape", 7, Trigger::Contact, 5, true, "HeliCamera"},
      {"GoToSleep", 2, Trigger::Contact, 3.4, false, ""},
      {"PlayerHideInDumbster", 7, Trigger::Contact, 3, false, ""},
      {"PlayerChangeCloth", 7, Trigger::Contact, 2.1, false, ""},
      {"Level19Cine1", 19, Trigger::Contact, 4, true, "SmokeCamera"},
      {"Level2Cinematics", 7, Trigger::Start, 16, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.level);
    Constants::isGameOver = true;  // the level runs
    // Kept from before the ending runs, so the check after the win reads the same object even when
    // the ending has switched it off.
    GameObject* heroObject = hero();
    ASSERT_TRUE(heroObject);
    // One above the present count, so a counter ending cannot fire on being placed. With a count
    // of 0 the target is 1, and the single hint added below meets it.
    const int target = PlayerLevelEndEscape::HINT_COUNT + 1;
    GameObject* ending = place(c.name, target);
    ASSERT_TRUE(ending);
    if (c.trigger == Trigger::Counter) {
      // Time for the ending to start and poll an unmet target, which separates being armed from
      // firing.
      frames(3);
      EXPECT_FALSE(latch().held()) << "armed, not fired";
      PlayerLevelEndEscape::HINT_COUNT += 1;  // the hero collects a hint
    }
    // This ending has a counter of its own that must stand at 1 before its trigger is enabled, so
    // standing on the hero is not enough.
    if (std::string(c.name) == "Level19Cine1") Level19Cine1::playerGetFirstHint += 1;
    // The limit of 20 s leaves room for the longest row, 16 s.
    EXPECT_NEAR(fire_to_win(20), c.seconds, 0.04);
    EXPECT_EQ(count(success()), 1);
    EXPECT_EQ(heroObject->active_self(), !c.heroHidden);
    if (c.trigger != Trigger::Start) {
      EXPECT_EQ(rig()->active_self(), !c.heroHidden);
    }
    if (*c.camera) {
      GameObject* cam = child(ending, c.camera);
      ASSERT_TRUE(cam);
      EXPECT_TRUE(cam->active_self());
    }
    // Time enough for a repeated trigger or poll to show itself as a second win.
    seconds(3);
    EXPECT_EQ(count(success()), 1) << "one win";
  }
}

// Covers both sides of an exact comparison: a count equal to the target fires, and a count that
// jumps past it does not.
TEST_F(Endings, TheCounterPollFiresOnEqualityOnly) {
  load(7);
  // A target of 0 is met in the ending's first frame: its start resets the count.
  PlayerLevelEndEscape::HINT_COUNT = 3;
  // The count of 3 does not match 0 by itself. It matches only once the start has put it back to
  // 0, so the latch also proves the reset.
  GameObject* ending = place("PlayerLevelEndEscape", 0);
  frames(1);
  EXPECT_TRUE(latch().held());
  // After firing, the target has moved to 999, so the unchanged count of 0 no longer equals it.
  EXPECT_EQ(ending->get<PlayerLevelEndEscape>()->hintTarget, 999);

  // Two hints in one frame step over the target.
  load(7);
  ending = place("HighJackPlan", 1);
  auto* plan = ending->get<HighJackPlan>();
  frames(2);
  // The count goes from 0 to 2 between two polls, so the target of 1 is never seen.
  PlayerLevelEndEscape::HINT_COUNT += 2;
  // Longer than the 13 s this ending needs from firing to win, so a late win would be caught too.
  seconds(15);
  EXPECT_FALSE(latch().held());
  EXPECT_FALSE(won());
  // The target is still 1 and not a spent value, which shows the ending never fired.
  EXPECT_EQ(plan->hintTarget, 1);
}

TEST_F(Endings, EndingsBoundToALevelActOnlyThere) {
  struct Case {
    const char* name;
    int level;
    int endingLevel;  // PlayerHideInDumbster's own `level`; 0 leaves the placement's
    bool fires;
  };
  for (const Case& c :
       {Case{"GoToSleep", 2, 0, true}, Case{"GoToSleep", 7, 0, false},
        Case{"PlayerHideInDumbster", 7, 7, true}, Case{"PlayerHideInDumbster", 7, 5, false}}) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.level));
    load(c.level);
    GameObject* ending = place(c.name);
    // Set before any frame runs, so the ending's first contact already sees the level under test.
    if (c.endingLevel) ending->get<PlayerHideInDumbster>()->level = c.endingLevel;
    // Covers the slower of the two wins, 3.4 s for the bed against 3 s for the dumpster.
    seconds(5);
    EXPECT_EQ(won(), c.fires);
    // For the rows that must not fire, this also rules out an ending that took the level's end
    // without reaching a win.
    EXPECT_EQ(latch().held() || latch().won(), c.fires);
  }
}

// Arming means the box collider is enabled. It happens at a hint count of exactly 1, and only on
// level 19.
TEST_F(Endings, LevelNineteensCutArmsAtExactlyOneHint) {
  load(7);
  GameObject* off = place("Level19Cine1");
  frames(1);
  EXPECT_FALSE(off->active_self()) << "off outside level 19";

  struct Case {
    int hints;
    bool armed;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.hints);
    load(19);
    // The level's own ending already exists, since load() runs a frame after the build. The checks
    // below read this pointer after Place has moved the ending, so they rely on Place keeping the
    // same object.
    GameObject* ending = placement().ending("Level19Cine1");
    // Out of the hero's way: only the arming is watched here.
    Pose pose;
    pose.position = hero()->transform().position() + Vec3{20, 0, 0};
    placement().Place("Level19Cine1", pose, 0);
    Level19Cine1::playerGetFirstHint = c.hints;
    frames(2);
    EXPECT_TRUE(ending->active_self());
    EXPECT_EQ(ending->get<engine::BoxCollider>()->enabled(), c.armed);
    // Arming itself moves the count from 1 to 2, so the condition cannot hold a second time.
    // Counts of 0 and 2 are left as they were.
    EXPECT_EQ(Level19Cine1::playerGetFirstHint, c.armed ? 2 : c.hints);
  }
}

// CheckPointType is an index into the three rewards. Types 3 and -1 fall just outside either end
// and must show nothing.
TEST_F(Endings, TheCheckpointShowsItsRewardTwoSecondsAfterEachShowing) {
  struct Case {
    int type;
    int shown;  // index of the sign shown, -1 for none
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.type);
    load(7);
    GameObject* checkpoint = world.find("EscapeCheckPoint");
    auto* rewards = checkpoint->get<EnableEscapeCheckPointType>();
    ASSERT_EQ(rewards->Rewards.size(), 3u);
    // The second round shows that hiding and showing the checkpoint starts the wait afresh.
    for (int again = 0; again < 2; ++again) {
      // Switched off first, so the signs and the type are in place before the activation that
      // starts the wait.
      checkpoint->set_active(false);
      for (auto& r : rewards->Rewards) r->set_active(false);
      rewards->CheckPointType = c.type;
      checkpoint->set_active(true);
      // 1.9 s and then 2.1 s in all bracket the two-second wait.
      seconds(1.9);
      for (auto& r : rewards->Rewards) EXPECT_FALSE(r->active_self());
      seconds(0.2);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(rewards->Rewards[i]->active_self(), i == c.shown);
    }
  }
}

// The counters are static and outlive the scene, so a new build has to clear them. The pairs cover
// a retry and a move to the next level.
TEST_F(Endings, ANewPlayStartsTheCountersAgainInOneProcess) {
  struct Case {
    int first, second;
  };
  for (const Case& c : {Case{19, 19}, Case{1, 2}, Case{4, 4}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    load(c.first);
    auto* objectives = hero()->get<TavrikEscape>();
    GameObject* hint = world.find("Hint0");
    auto* hintVolume = hint->get<engine::SphereCollider>();
    // Calls the hero's trigger handler directly, three times with the same hint, so the count
    // reaches 3 without walking or physics.
    for (int i = 0; i < 3; ++i) objectives->on_trigger_enter(*hintVolume);
    EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 3);
    load(c.second);  // a retry or the next level: the scene is built again
    EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 0);
    EXPECT_EQ(StopPlayerToOpenDoor::hintCount, 0);
    EXPECT_EQ(Level19Cine1::playerGetFirstHint, 0);
    if (c.second != 19) continue;
    GameObject* ending = placement().ending("Level19Cine1");
    Pose pose;
    // Stood 20 units away, so that once armed it cannot touch the hero and end the level.
    pose.position = hero()->transform().position() + Vec3{20, 0, 0};
    placement().Place("Level19Cine1", pose, 0);
    // Takes the counter from 0 to 1. Had the first play's value been carried over, the count would
    // miss 1 and the ending would stay unarmed.
    hero()->get<TavrikEscape>()->on_trigger_enter(
        *world.find("Hint0")->get<engine::SphereCollider>());
    frames(2);
    EXPECT_TRUE(ending->get<engine::BoxCollider>()->enabled()) << "armed at the retry's first hint";
  }
}

// The latch lets one end through. Once a death or a win at the exit has taken it, a later ending
// must not hide the hero, switch cameras or report a win.
TEST_F(Endings, AnEndingAfterTheLevelEndedChangesNothing) {
  for (bool died : {true, false}) {
    SCOPED_TRACE(died ? "after a death" : "after a win at the exit");
    load(7);
    Constants::isGameOver = true;
    if (died)
      kill_hero();
    else
      world.find_object_of_type<HudScript>()->lvlComplete();
    ASSERT_TRUE(until([&] { return latch().taken(); }, 2));
    GameObject* heli = place("HeliEscape");
    // Outlasts the 5 s the helicopter ending would need to win.
    seconds(8);
    EXPECT_TRUE(hero()->active_self());
    EXPECT_TRUE(rig()->active_self());
    EXPECT_FALSE(child(heli, "HeliCamera")->active_self());
    // After a win at the exit, the one success is that exit's own.
    EXPECT_EQ(count(success()), died ? 0 : 1);
    EXPECT_EQ(count("Mission7:Fail"), died ? 1 : 0);
  }
}

// HighJackPlan holds the end for 13 s while the countdown has only 2 s left, so time runs out in
// the middle of the ending. The win must still come, with the cash paid and no failure logged.
TEST_F(Endings, ACountdownRunningOutDuringTheTakeOffLosesNothing) {
  load(7);
  Constants::isGameOver = true;
  auto* hud = world.find_object_of_type<HudScript>();
  hud->timeToComplete = 2;
  hud->start_routine(hud->startTimer());
  hud->collectedCash = 40;
  // Read beforehand, since only the gain of 40 matters and not what the player already had.
  const int cash = PreferenceManager::getPlayerCash();
  place("HighJackPlan", PlayerLevelEndEscape::HINT_COUNT + 1);
  frames(1);
  PlayerLevelEndEscape::HINT_COUNT += 1;
  seconds(5);
  EXPECT_LT(hud->TimeToComplete_Timer, 0) << "the countdown ran out meanwhile";
  // A latch that is taken but no longer held would mean the end has been settled. Being held by
  // the running ending is allowed here.
  EXPECT_FALSE(latch().taken() && !latch().held()) << "nothing ended the level yet";
  // Brings the total to 15 s, past the 13 s win.
  seconds(10);
  EXPECT_EQ(count(success()), 1);
  EXPECT_EQ(count("Mission7:Fail"), 0);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), cash + 40);
  EXPECT_TRUE(latch().won());
}

TEST_F(Endings, TheDumpsterLidOpensToEightyAndShutsAgain) {
  load(7);
  GameObject* dumpster = place("PlayerHideInDumbster");
  // The dumpster acts only when its own level matches the one being played.
  dumpster->get<PlayerHideInDumbster>()->level = 7;
  GameObject* lid = child(dumpster, "DumpsterLid");
  auto z = [&] { return lid->transform().local_euler_angles().z; };
  // Compares through delta_angle because Euler angles wrap: 359.5 counts as half a degree from 0,
  // not 359.5.
  auto near = [&](float angle) { return std::fabs(engine::mathf::delta_angle(z(), angle)) <= 1; };
  ASSERT_TRUE(until([&] { return latch().held(); }, 1));
  const double t0 = now();
  seconds(0.7);
  EXPECT_TRUE(near(0)) << "the lid waits 0.8 s";
  // With the 0.7 s already gone, the lid has until about 2.9 s to reach 80 degrees.
  ASSERT_TRUE(until([&] { return near(80); }, 2.2));
  EXPECT_LT(now() - t0, 3);
  seconds(0.5);
  EXPECT_TRUE(near(80)) << "it stays open";
  // This ending wins at 3 s, so the shutting is watched beyond the win.
  ASSERT_TRUE(until([&] { return now() - t0 >= 3.1; }, 3));
  ASSERT_TRUE(until([&] { return near(0); }, 3));
  seconds(1);
  EXPECT_TRUE(near(0));
}

TEST_F(Endings, TheJetsHookGrowsAFixedStepAFrameUntilItReachesTheCar) {
  load(7);
  GameObject* ending = place("F8Escape", PlayerLevelEndEscape::HINT_COUNT + 1);
  frames(1);
  PlayerLevelEndEscape::HINT_COUNT += 1;
  GameObject* hook = child(ending, "Jet/Hook");
  // Waits until the growth is under way, so that the single frame measured next holds a full step.
  ASSERT_TRUE(until([&] { return hook->transform().local_scale().y > 1.5f; }, 3));
  const float before = hook->transform().local_scale().y;
  frames(1);
  EXPECT_NEAR(hook->transform().local_scale().y - before, 0.17f, 1e-4);
  ASSERT_TRUE(until([&] { return hook->transform().local_scale().y > 10; }, 5));
  const float top = hook->transform().local_scale().y;
  frames(10);
  EXPECT_FLOAT_EQ(hook->transform().local_scale().y, top) << "it stops above 10";
  // The last step can start no higher than 10 and adds 0.17. From 9.95, for example, the hook ends
  // at 10.12.
  EXPECT_LE(top, 10.17f + 1e-4f);
}

TEST_F(Endings, TheLastCarPutsTheGuardsAwayAndGoesAtItsPathsEnd) {
  load(7);
  // Guards must be there to begin with, or finding none later would prove nothing.
  ASSERT_FALSE(world.find_all_with_tag("EnemyTank").empty());
  GameObject* ending = place("F9Escape", PlayerLevelEndEscape::HINT_COUNT + 1);
  GameObject* car = child(ending, "Car");
  frames(1);
  PlayerLevelEndEscape::HINT_COUNT += 1;
  frames(1);
  EXPECT_TRUE(world.find_all_with_tag("EnemyTank").empty());
  EXPECT_EQ(Constants::EnemiesInRadius, 0);
  // About 5 s and then 6.2 s after firing, on either side of the end of the drive.
  seconds(5);
  EXPECT_TRUE(car->active_self()) << "still on its 6 s drive";
  seconds(1.2);
  EXPECT_FALSE(car->active_self());
  // The win is due 10 s after firing, so a little under 4 s remain. Switching off the car must not
  // cut the ending short.
  EXPECT_TRUE(until([&] { return won(); }, 5)) << "its win still comes";
}

}  // namespace

namespace {

// Level 2's own bed, where its file stands it: walking into it on that level
// puts the hero to bed and wins.
TEST_F(Endings, LevelTwosBedPutsTheHeroToBedAndWins) {
  load(2);
  GameObject* bed = placement().ending("GoToSleep");
  ASSERT_TRUE(bed->active_self());
  EXPECT_NEAR(bed->transform().position().x, 47, 1e-3);
  EXPECT_NEAR(bed->transform().position().z, 19, 1e-3);
  // Warps the agent itself, so navigation and position agree. The bed stays where the level put it
  // and the hero comes to it, unlike in the table test.
  ASSERT_TRUE(hero()->get<engine::NavMeshAgent>()->warp(bed->transform().position()));
  EXPECT_NEAR(fire_to_win(5), 3.4, 0.04);
  auto* animator = hero()->get<engine::Animator>();
  EXPECT_EQ(animator->times_triggered("goToBed"), 1);
  // The ending stands him at this mark beside the bed. Only x and z are compared, so his height is
  // left open.
  const Vec3 side = child(bed, "BedSide")->transform().position();
  EXPECT_NEAR(hero()->transform().position().x, side.x, 0.05);
  EXPECT_NEAR(hero()->transform().position().z, side.z, 0.05);
  EXPECT_TRUE(hero()->get<Controller3DExample>()->JamJoystick) << "his controls stay off";
  EXPECT_FALSE(Constants::enableControls);
}

// The getaway car eases toward its mark ever more slowly and never passes it.
TEST_F(Endings, TheGetawayCarNeverOvershootsItsMark) {
  load(7);
  GameObject* ending = place("EscapeFrom", PlayerLevelEndEscape::HINT_COUNT + 1);
  GameObject* car = child(ending, "Car");
  const Vec3 mark = child(ending, "CarTarget")->transform().position();
  frames(1);
  PlayerLevelEndEscape::HINT_COUNT += 1;
  // Still inside the one-second wait, so the car is at its starting place and the distance is the
  // full 30.
  seconds(0.9);
  const Vec3 start = car->transform().position();
  EXPECT_NEAR(engine::distance(start, mark), 30, 1e-3) << "it waits a second before it moves";
  float last = engine::distance(start, mark);
  // Large enough that the step check passes until a real step has been stored.
  float lastStep = 1e9f;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    const float d = engine::distance(car->transform().position(), mark);
    EXPECT_LE(d, last);
    EXPECT_LE(last - d, lastStep + 1e-5f);
    // Until the clock passes 2.5 the limit stays at 1e9, so steps may still lengthen while the car
    // sets off.
    if (now() > 2.5) lastStep = last - d;
    last = d;
  }
  EXPECT_GT(last, 0) << "still short of it";
  // At least four fifths of the way has been covered, leaving less than 6 of the 30 units.
  EXPECT_LT(last, 30 * 0.2f);
}

// Sets up several unrelated scripts in one scene, runs two frames for all of them, then checks
// each. They share the level, so the order of the setup blocks matters little, but all must come
// before those frames.
TEST_F(Endings, TheSmallLevelScriptsDoTheirOneThing) {
  load(7);
  // A way out that belongs to another level switches itself off.
  GameObject* other = make("Level5Exit");
  other->add<EnableLevelEscape>()->levelToEscape = 5;
  GameObject* own = make("Level7Exit");
  own->add<EnableLevelEscape>()->levelToEscape = 7;
  // Level 7's extra exit shows when the scene calls for it.
  GameObject* exit = make("HiddenExit");
  exit->set_active(false);
  auto* shower = make("ExitShower")->add<level7EscapePoint>();
  shower->EscapePoint = exit;
  // A parked plane sits at its path's end.
  GameObject* plane = make("F22");
  auto* parked = plane->add<F22Script>();
  // Order matters: the plane must end at the last point, {20, 5, 30}.
  for (Vec3 p : {Vec3{10, 0, 10}, Vec3{20, 0, 10}, Vec3{20, 5, 30}}) {
    GameObject* w = make("WayPoint");
    w->transform().set_position(p);
    parked->WayPoints.emplace_back(w);
  }
  // A cut that jams the stick for 3 s.
  auto* controller = hero()->get<Controller3DExample>();
  // Jammed by the test itself, so what is checked is that the cut gives the stick back after its 3
  // s.
  controller->JamJoystick = true;
  GameObject* cut = make("HijackCut");
  auto* box = cut->add<engine::BoxCollider>();
  // A trigger box centred on the hero, so he is inside it from the first step.
  box->is_trigger = true;
  box->size = {2, 2, 2};
  cut->transform().set_position(hero()->transform().position());
  cut->add<PlayerHightJackPlan>()->playerController = controller;

  frames(2);
  EXPECT_FALSE(other->active_self());
  EXPECT_TRUE(own->active_self());
  EXPECT_FALSE(exit->active_self());
  // The method is reached by its name as a string, so renaming it would break this call without a
  // compile error.
  shower->game_object().send_message("EnableEscapePoint");
  EXPECT_TRUE(exit->active_self());
  EXPECT_LT(engine::distance(plane->transform().position(), {20, 5, 30}), 1e-3f);

  EXPECT_FALSE(box->enabled()) << "the cut fires once";
  seconds(2.9);
  EXPECT_TRUE(controller->JamJoystick);
  seconds(0.2);
  EXPECT_FALSE(controller->JamJoystick) << "the stick is back 3 s later";
}

}  // namespace

namespace {

// The changing room acts on the first touch only: one change, one burst of
// light, one win, however often he walks back in.
TEST_F(Endings, TheChangingRoomChangesHisClothesOnce) {
  load(7);
  GameObject* room = place("PlayerChangeCloth");
  auto* change = room->get<PlayerChangeCloth>();
  ASSERT_TRUE(change->playerMaterial && change->HolyEffect);
  // The template itself is not in the scene; each burst is a copy of that name.
  auto bursts = [&] { return world.objects_named(change->HolyEffect->name()).size(); };
  // Counted before the change, so that objects already bearing the name do not matter.
  const std::size_t before = bursts();
  auto* agent = hero()->get<engine::NavMeshAgent>();
  const Vec3 inside = room->transform().position();
  ASSERT_TRUE(until([&] { return latch().held(); }, 1));
  // The texture is still the old one at 1.4 s and the new one at 1.6 s after the touch, ahead of
  // the win at 2.1 s.
  seconds(1.4);
  EXPECT_NE(change->playerMaterial->main_texture(), change->clothTexture);
  seconds(0.2);
  EXPECT_EQ(change->playerMaterial->main_texture(), change->clothTexture);
  EXPECT_EQ(bursts(), before + 1);
  // Two full trips out and back in, each with half a second for the exit and the entry to
  // register.
  for (int again = 0; again < 2; ++again) {
    ASSERT_TRUE(agent->warp(inside + Vec3{4, 0, 0}));
    seconds(0.5);
    ASSERT_TRUE(agent->warp(inside));
    seconds(0.5);
  }
  // More than 5 s have now passed since the first touch, so a second change or win from
  // re-entering would have had time to appear.
  seconds(2);
  EXPECT_EQ(count(success()), 1);
  EXPECT_EQ(bursts(), before + 1);
  EXPECT_TRUE(hero()->get<engine::Animator>()->get_bool("ChangeColth"));
}

}  // namespace
