// The prison stories standing in the real "Quorvale": level 3's visit to
// the hero's cell, from the message to the moment his stick is his again;
// level 4's shot door, prisoner and key; level 11's cell block opened by
// its digital lock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/fire_controller.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "level_content/door_open_with_gun.h"
#include "level_content/level3_cinematics.h"
#include "level_content/prison_door_open_cinematics.h"
#include "level_content/prisoners_escape_from_prison.h"
#include "level_content/stop_player.h"
#include "level_content/stop_player_to_open_door.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// These tests load whole levels and find the story's own components by type, tag or name instead
// of building them. They push a story on by waiting, by setting the hero down in a volume with
// stepInto(), or by firing a copy of his own round with fireAt(), and then time what follows with
// until() and now(). LaundryDoor and CellBlock add the lookups for their levels to this shared
// base. The lookups search the world on every call, so they stay usable after another load, while
// a pointer kept from the earlier scene does not. Some progress lives in static members, which
// belong to no scene object.
class PrisonStories : public vtest::QuorvaleSceneTest {
 protected:
  Controller3DExample* controller() { return hero()->get<Controller3DExample>(); }
  std::string state(const engine::Ref<engine::Animator>& a) { return a->current_state().name; }
  // The result is dereferenced without a check, so this is only for scenes that contain a
  // Level3Cinematics.
  engine::Text* message() { return world.find_object_of_type<Level3Cinematics>()->msg.get(); }

  // The hero walks into a story's volume.
  void stepInto(GameObject& volume) {
    // He is set down slightly above the volume's origin, and the two frames give the trigger time
    // to notice him.
    hero()->transform().set_position(volume.transform().position() + Vec3{0, 0.1f, 0});
    frames(2);
  }
  // One of the hero's rounds, fired from `from` straight at `to`; it flies
  // until `landed` holds, or for the time it needs when none is given.
  void fireAt(Vec3 from, Vec3 to, const std::function<bool()>& landed = {}) {
    GameObject* round = controller()->fireController->rocketConstant.get();
    // A failed ASSERT inside a helper ends only the helper; the calling test carries on and fails
    // at its own checks.
    ASSERT_TRUE(round);
    GameObject* shot = world.instantiate(*round, from, engine::Quat::identity());
    Vec3 d = to - from;
    shot->get<engine::Rigidbody>()->set_velocity(d.normalized() * 40.0f);
    // At 40 units a second, a shot over 3 units needs 0.075 s, and the extra 0.1 s makes the limit
    // 0.175 s.
    const double flight = d.length() / 40 + 0.1;
    // An empty function tests as false. With a condition, the wait ends as soon as it holds and
    // running out of time is a failure; without one, the full flight time passes and nothing is
    // asserted.
    if (landed) {
      ASSERT_TRUE(until(landed, flight));
    } else {
      seconds(flight);
    }
  }
  // The one object of that name, active or not.
  GameObject* named(const char* name) {
    const auto& all = world.objects_named(name);
    return all.empty() ? nullptr : all.front();
  }
  engine::Text* storyLine() {
    // The line is looked up by name so that it can still be read while it is hidden, which several
    // checks rely on.
    GameObject* line = named("StoryMessage");
    return line ? line->get<engine::Text>() : nullptr;
  }
};

TEST_F(PrisonStories, LevelThreesVisitorKnocksTheGuardDownAndTheHeroGoesFree) {
  load(3);
  auto* cine = world.find_object_of_type<Level3Cinematics>();
  ASSERT_TRUE(cine);
  EXPECT_TRUE(controller()->JamJoystick) << "held in his cell from the start";
  EXPECT_FALSE(message()->game_object().active_self());
  ASSERT_TRUE(until([&] { return message()->game_object().active_self(); }, 2));
  // The clock is compared with 1 directly, so this counts on it starting near zero when the level
  // is loaded.
  EXPECT_NEAR(now(), 1, 0.05);
  EXPECT_EQ(message()->text, Level3Cinematics::kVisitorText);

  // The two walk in and meet; a second later she punches.
  ASSERT_TRUE(until([&] { return state(cine->girlFrindAnimator) == "Punch"; }, 30));
  const double punch = now();
  // The line is cleared to a single space and not to an empty string, and the comparison is exact.
  EXPECT_EQ(message()->text, " ");
  EXPECT_TRUE(controller()->JamJoystick);
  GameObject* guard = cine->guard.get();
  // The spot is copied while the guard still exists. The gun must turn up here, and his body is
  // removed later.
  const engine::Vec3 fell = guard->transform().position();
  ASSERT_TRUE(until([&] { return state(cine->guardAnimator) == "Dead"; }, 2));
  EXPECT_NEAR(now() - punch, 0.8, 0.05);
  GameObject* gun = world.find_with_tag("Gun");
  ASSERT_TRUE(gun);
  EXPECT_LT(engine::distance(gun->transform().position(), fell), 0.01f);
  EXPECT_EQ(message()->text, Level3Cinematics::kGunText);
  seconds(3.1);
  // This goes through the component's reference again, because the raw pointer taken above no
  // longer points to a living object once he is removed.
  EXPECT_FALSE(cine->guard.get()) << "his body is taken away 3 s on";

  // She walks off to hide; a second after she hides he is free.
  ASSERT_TRUE(until([&] { return state(cine->girlFrindAnimator) == "Hide"; }, 30));
  const double hidden = now();
  // The hero stays held through the whole visit. Only the moment she hides starts the last second,
  // so the time is measured from there.
  ASSERT_TRUE(until([&] { return !controller()->JamJoystick; }, 3));
  EXPECT_NEAR(now() - hidden, 1, 0.05);
}

TEST_F(PrisonStories, LevelThreesCellDoorEasesForFortyFramesAndStopsWhereItOpens) {
  struct Case {
    float closed;  // the door's y angle before it opens
    bool freezes;  // it reaches 105-106 within its 40 frames
  };
  // From 0 the door would have to turn 105 degrees to reach the stopping range, from 60 only 45.
  // The first therefore runs out of frames and the second freezes on the way.
  for (const Case c : {Case{0, false}, Case{60, true}}) {
    SCOPED_TRACE(c.closed);
    load(3);
    auto* cine = world.find_object_of_type<Level3Cinematics>();
    GameObject* door = cine->cellDoor.get();
    door->transform().set_euler_angles({0, c.closed, 0});
    auto* body = door->get<engine::Rigidbody>();
    // The constraints changing to None is the sign that the door has been freed, and the frame
    // count below starts from it.
    ASSERT_TRUE(until([&] { return body->constraints == engine::RigidbodyConstraints::None; }, 2));
    // The first step comes in the frame the door is freed.
    float last = c.closed;
    int eased = 0;
    bool stopped = false;
    // Sixty frames leave at least twenty after the forty of easing, enough to see that the door
    // stays where it stopped.
    for (int frame = 0; frame < 60; ++frame) {
      // Frame 0 looks at the door without advancing the world; otherwise the step made in the
      // freeing frame would be merged with the next and the count would be one short.
      if (frame) frames(1);
      const float y = door->transform().euler_angles().y;
      if (y != last) {
        EXPECT_FALSE(stopped) << "no easing after it stopped";
        ++eased;
        EXPECT_GT(y, last) << "toward 175";
        EXPECT_LT(y, Level3Cinematics::kDoorTarget);
      } else if (eased) {
        stopped = true;
      }
      last = y;
    }
    EXPECT_TRUE(stopped);
    if (c.freezes) {
      EXPECT_GE(last, 105);
      EXPECT_LE(last, 106);
      EXPECT_LT(eased, Level3Cinematics::kDoorFrames);
      EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeAll);
    } else {
      // Out of frames, the door has made exactly the full number of steps and is still short of
      // 105, so the freezing range was never met.
      EXPECT_EQ(eased, Level3Cinematics::kDoorFrames);
      EXPECT_LT(last, 105);
      EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::None) << "left unconstrained";
    }
  }
}

// --- level 4 --------------------------------------------------------------------------

class LaundryDoor : public PrisonStories {
 protected:
  // The argument makes the search include inactive objects, which the level 5 test needs because
  // the stop is switched off there.
  StopPlayerToOpenDoor* stop() { return world.find_object_of_type<StopPlayerToOpenDoor>(true); }
  DoorOpenWithGun* door() { return world.find_object_of_type<DoorOpenWithGun>(); }
  GameObject* prisoner() {
    // The first tagged enemy that carries the key is returned, or null if none does. Everything
    // with this tag must have an AIController, as it is used unchecked.
    for (GameObject* g : world.find_all_with_tag("EnemyTank"))
      if (g->get<AIController>()->have_key) return g;
    return nullptr;
  }
};

TEST_F(LaundryDoor, TheShotFreesHimAndThePrisonersKeyClearsTheWayOutAgainOnAReplay) {
  // The second load is the level played again in the same run.
  for (int run : {1, 2}) {
    SCOPED_TRACE(run);
    play(4);
    ASSERT_TRUE(stop());
    EXPECT_TRUE(named("ForceCollider2")->active_self()) << "his room's way out is first shut";
    EXPECT_FALSE(named("ForceCollider")->active_self());
    // The stick is fetched before the hero steps in, so the checks before and after look at the
    // same object.
    GameObject* stick = controller()->firingJoystick.get();
    ASSERT_TRUE(stick);
    EXPECT_FALSE(stick->active_self()) << "no gun on the first levels";

    stepInto(stop()->game_object());
    EXPECT_EQ(storyLine()->text, StopPlayerToOpenDoor::kOrder);
    EXPECT_TRUE(storyLine()->game_object().active_self());
    EXPECT_TRUE(controller()->JamJoystick);
    EXPECT_TRUE(stick->active_self()) << "told to shoot, he is given the stick to do it";
    EXPECT_FALSE(stop()->game_object().get<engine::Collider>()->enabled()) << "once only";

    // The round that hits his door unlatches it and lets him go.
    GameObject* leaf = &door()->game_object();
    const float shut = leaf->transform().euler_angles().y;
    // The shot is aimed at the collider's centre because a door's own position need not be the
    // middle of its leaf.
    const Vec3 middle = leaf->get<engine::Collider>()->bounds().center;
    // From beside him: the round must not start inside his body.
    fireAt(middle + Vec3{0.6f, 0, -1.5f}, middle + Vec3{0.6f, 0, 0});
    EXPECT_EQ(storyLine()->text, StopPlayerToOpenDoor::kKeyOrder);
    EXPECT_FALSE(controller()->JamJoystick);
    // The shot is reported through a static flag. Finding it false again shows that the stop has
    // used it up.
    EXPECT_FALSE(StopPlayerToOpenDoor::isPlayerShoot) << "taken in once";
    EXPECT_EQ(leaf->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);
    seconds(2);
    // delta_angle takes the short way round the circle: from 350 to 60 is 70 degrees, where plain
    // subtraction would give 290.
    EXPECT_GT(std::fabs(engine::mathf::delta_angle(leaf->transform().euler_angles().y, shut)), 60)
        << "it swings wide";

    // The second hint swaps the walls, and only that once.
    StopPlayerToOpenDoor::hintCount = 2;
    frames(1);
    EXPECT_FALSE(named("ForceCollider2")->active_self());
    EXPECT_TRUE(named("ForceCollider")->active_self());
    EXPECT_EQ(StopPlayerToOpenDoor::hintCount, 3);

    // The prisoner's key, where he falls, is the last thing in the way.
    GameObject* him = prisoner();
    ASSERT_TRUE(him);
    const Vec3 at = him->transform().position() + Vec3{0, 1.2f, 0};
    // With 1 health left, a single round is enough. It is aimed 1.2 units above his position and
    // comes from 2.5 units away.
    him->get<HealthController>()->health = 1;
    fireAt(at + Vec3{0, 0, 2.5f}, at);
    GameObject* key = nullptr;
    ASSERT_TRUE(until([&] { return (key = world.find_with_tag("Key")) != nullptr; }, 3));
    // Felling the prisoner does not open the way; the wall stands until the key is picked up.
    EXPECT_TRUE(named("ForceCollider")->active_self());
    hero()->transform().set_position(key->transform().position());
    ASSERT_TRUE(until([] { return StopPlayerToOpenDoor::isPlayerHasKey; }, 1));
    // The flag is set on pick-up, and one more frame lets the story react by dropping the wall and
    // hiding its line.
    frames(1);
    EXPECT_FALSE(named("ForceCollider")->active_self());
    EXPECT_FALSE(storyLine()->game_object().active_self());
  }
}

TEST_F(LaundryDoor, TheWallsSwapOnlyWhenTheSecondHintIsCountedOnItsOwn) {
  struct Case {
    const char* what;
    std::vector<int> counts;  // the hint count as each frame sees it
    bool swapped;
  };
  // The swap needs a frame in which the count is exactly 2. Going straight to 3 passes over that
  // value, so the walls stay as they were.
  const Case cases[] = {
      {"one hint", {1}, false},
      {"one then another", {1, 2}, true},
      {"two in one frame", {3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(4);
    for (int count : c.counts) {
      StopPlayerToOpenDoor::hintCount = count;
      frames(1);
    }
    // Both walls are checked, since a swap has to open one and close the other together.
    EXPECT_EQ(!named("ForceCollider2")->active_self(), c.swapped);
    EXPECT_EQ(named("ForceCollider")->active_self(), c.swapped);
  }
}

TEST_F(LaundryDoor, TheStoryIsGoneInOtherLevels) {
  play(5);
  // The stop object is still in the scene but inactive, and the first wall is down with it.
  EXPECT_FALSE(stop()->game_object().active_self());
  EXPECT_FALSE(named("ForceCollider2")->active_self());
  EXPECT_EQ(door()->game_object().get<engine::Rigidbody>()->constraints,
            engine::RigidbodyConstraints::None)
      << "nothing latches it elsewhere";
}

// --- level 11 -------------------------------------------------------------------------

class CellBlock : public PrisonStories {
 protected:
  PrisonDoorOpenCinematics* lock() { return world.find_object_of_type<PrisonDoorOpenCinematics>(); }
  // A round at the lock from in front of it.
  void hitLock() {
    // The helper returns as soon as the lock's health drops, so repeated calls land one round
    // after another and each must count. It fails if the lock no longer takes damage.
    const Vec3 face = lock()->game_object().get<engine::Collider>()->bounds().center;
    const float before = lock()->health;
    fireAt(face + Vec3{0, 0, 3}, face, [&] { return lock()->health < before; });
  }
  // An empty reference counts as not shown, so callers may pass fields that are unset.
  bool shown(const engine::Ref<GameObject>& o) { return o && o->active_self(); }
  float yaw(const engine::Ref<GameObject>& d) { return d->transform().euler_angles().y; }
};

TEST_F(CellBlock, FiveRoundsOpenTheCellsOneAfterAnotherAndSetTheGuardsOnHim) {
  play(11);
  ASSERT_TRUE(lock());
  auto* stop = named("Level11Story")->transform().find("StopPlayer");
  ASSERT_TRUE(stop);
  stepInto(stop->game_object());
  EXPECT_TRUE(controller()->JamJoystick);
  EXPECT_EQ(storyLine()->text, StopPlayer::kLockOrder);

  for (const auto& d : lock()->door)
    EXPECT_EQ(d->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  for (int hit = 1; hit <= 4; ++hit) hitLock();
  // The lock starts at 50 and loses 10 a round: after four hits 10 is left, and neither the spark
  // nor the loss of controls may come before the fifth.
  EXPECT_FLOAT_EQ(lock()->health, 10);
  EXPECT_FALSE(shown(lock()->Spark));
  EXPECT_TRUE(Constants::enableControls);

  hitLock();
  // The moment the lock gives way is the zero point for the times checked below.
  const double gave = now();
  EXPECT_TRUE(shown(lock()->Spark));
  EXPECT_FALSE(lock()->game_object().get<engine::Collider>()->enabled()) << "no more hits";
  EXPECT_FALSE(storyLine()->game_object().active_self());
  EXPECT_FALSE(Constants::enableControls);
  ASSERT_FALSE(lock()->enemies.empty());
  for (const auto& g : lock()->enemies)
    EXPECT_FALSE(g->get_in_children<engine::Animator>(true)->enabled()) << "the guards stand still";

  // The punch button disappearing marks the switch to the cinematic; the other buttons and both
  // cameras must have changed by the same step.
  ASSERT_TRUE(until([&] { return !shown(lock()->punchBtn); }, 2));
  EXPECT_NEAR(now() - gave, 1, 0.1);
  for (const auto* c : {&lock()->firingForstick, &lock()->kickBtn}) EXPECT_FALSE(shown(*c));
  EXPECT_TRUE(shown(lock()->cinematicCam));
  EXPECT_FALSE(shown(lock()->playerCam));

  // The doors in list order, 1.75 s apart; each prisoner runs a second after his door.
  std::vector<double> opened(lock()->door.size(), -1), ran(lock()->prisoners.size(), -1);
  std::vector<float> shut;
  // The closed angles must be read now, about a second before the first door moves, because
  // opening is detected as a change from them.
  for (const auto& d : lock()->door) shut.push_back(yaw(d));
  // The condition does the recording: each step notes the first time a door has turned or a
  // prisoner runs, and the wait ends with the last prisoner. Its result is not checked here, since
  // a time left at -1 fails below.
  until(
      [&] {
        for (std::size_t i = 0; i < opened.size(); ++i)
          if (opened[i] < 0 && yaw(lock()->door[i]) != shut[i]) opened[i] = now();
        for (std::size_t i = 0; i < ran.size(); ++i)
          if (ran[i] < 0 && state(lock()->prisoners[i]->anim) == "Run") ran[i] = now();
        return ran.back() >= 0;
      },
      12);
  EXPECT_TRUE(lock()->siren->is_playing());
  for (std::size_t i = 0; i < opened.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(opened[i], 0);
    // The first door is due 2 s after the lock gives way, the second at 2 + 1.75 = 3.75 s.
    EXPECT_NEAR(opened[i] - gave, 2 + PrisonDoorOpenCinematics::kDoorsApart * i, 0.1);
    EXPECT_NEAR(ran[i] - opened[i], 1, 0.1);
    PrisonersEscapeFromPrison* p = lock()->prisoners[i].get();
    // At this stage each prisoner heads for his first target; by the time the camera returns he
    // must have been sent on to mainTarget.
    EXPECT_LT(engine::distance(p->agent->destination(), p->target->transform().position()), 0.5f);
  }

  // Back to him 8 + 4 + 3 s into the flight; his controls half a second later.
  ASSERT_TRUE(until([&] { return shown(lock()->playerCam); }, 20));
  // Together with the 2 s before the first door, the camera is due 2 + 8 + 4 + 3 = 17 s after the
  // last hit.
  EXPECT_NEAR(now() - gave,
              2 + PrisonDoorOpenCinematics::kFlight + PrisonDoorOpenCinematics::kPullBack +
                  PrisonDoorOpenCinematics::kBackAfter,
              0.1);
  EXPECT_FALSE(shown(lock()->cinematicCam));
  EXPECT_TRUE(Constants::enableControls);
  EXPECT_FALSE(controller()->JamJoystick);
  for (PrisonersEscapeFromPrison* p : world.find_objects_of_type<PrisonersEscapeFromPrison>())
    EXPECT_LT(engine::distance(p->agent->destination(), p->mainTarget->transform().position()),
              0.5f);
  // Movement is already free here, but the buttons stay hidden for another half second, which the
  // next wait just exceeds.
  EXPECT_FALSE(shown(lock()->punchBtn));
  seconds(0.55);
  for (const auto* c : {&lock()->firingForstick, &lock()->punchBtn, &lock()->kickBtn})
    EXPECT_TRUE(shown(*c));
  for (const auto& g : lock()->enemies) {
    EXPECT_TRUE(g->get_in_children<engine::Animator>(true)->enabled());
    // The guards move again and have the raised run threshold, which was set for them during the
    // story.
    EXPECT_FLOAT_EQ(g->get<AIController>()->runThreshold, 100);
  }
}

TEST_F(CellBlock, OnlyTheHeroesRoundsInLevelElevenCountAgainstTheLock) {
  struct Case {
    const char* what;
    int level;
    bool round;
  };
  const Case cases[] = {
      {"a round in level 11", 11, true},
      {"a round in level 10", 10, false},
      {"a box thrown in level 11", 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.level);
    const Vec3 face = lock()->game_object().get<engine::Collider>()->bounds().center;
    if (c.round) {
      // No landing condition is given because the level 10 round must change nothing; the full
      // flight time passes in either case.
      fireAt(face + Vec3{0, 0, 3}, face);
    } else {
      GameObject* box = make("Box");
      box->transform().set_position(face + Vec3{0, 0, 2});
      box->add<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
      auto* body = box->add<engine::Rigidbody>();
      // Without gravity the box keeps its line to the lock. At 10 units a second it covers the 2
      // units in 0.2 s, so half a second is ample.
      body->use_gravity = false;
      frames(1);
      body->set_velocity({0, 0, -10});
      seconds(0.5);
    }
    // One counted round takes 50 down to 40; the other two cases must leave the lock untouched.
    EXPECT_FLOAT_EQ(lock()->health, c.level == 11 && c.round ? 40 : 50);
  }
}

TEST_F(CellBlock, ADoorWithNoPrisonerListedOpensAlone) {
  play(11);
  // The prisoner list is now one shorter than the door list, so the last door has no partner at
  // its index.
  lock()->prisoners.pop_back();
  const auto& last = lock()->door.back();
  const float shut = yaw(last);
  // With exactly one hit's worth of health left, a single round opens the lock.
  lock()->health = PrisonDoorOpenCinematics::kHit;
  hitLock();
  ASSERT_TRUE(until([&] { return yaw(last) != shut; }, 8));
  seconds(2);
  EXPECT_GT(std::fabs(engine::mathf::delta_angle(yaw(last), shut)), 20);
  int running = 0;
  // This counts the prisoners in the scene and not the lock's list, so the one taken off the list
  // would show up if he ran.
  for (PrisonersEscapeFromPrison* p : world.find_objects_of_type<PrisonersEscapeFromPrison>())
    running += state(p->anim) == "Run";
  EXPECT_EQ(running, 2) << "the unlisted prisoner stays in";
}

TEST_F(PrisonStories, TheVisitOnlyComesInLevelThree) {
  load(7);
  auto* cine = world.find_object_of_type<Level3Cinematics>();
  ASSERT_TRUE(cine);
  GameObject* door = cine->cellDoor.get();
  // In level 3 the message comes after 1 s, so five quiet seconds are long enough to show that the
  // visit does not start here.
  seconds(5);
  EXPECT_FALSE(cine->msg->game_object().active_self());
  EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  EXPECT_FALSE(controller()->JamJoystick);
  EXPECT_EQ(cine->girlFrindAnimator->current_state().name, "Idle");
}

}  // namespace
