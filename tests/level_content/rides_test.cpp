// The props that carry the hero, in the real "Quorvale": level 20's lift up
// to the gallery and escalator back down, level 15's ladder descent and
// crates. The hero is put where a player would walk him; the props do the rest.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/quorvale_rides.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/itween.h"
#include "level_content/escalator.h"
#include "level_content/escalator_step_action.h"
#include "level_content/floor_on_off.h"
#include "level_content/floor_switch.h"
#include "level_content/ladder_up_down.h"
#include "level_content/lift_controller.h"
#include "level_content/open_vault.h"
#include "level_content/player_lift_controller.h"
#include "level_content/push_objects.h"
#include "level_content/toilet_disassamble.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

using content::QuorvaleRides;
using engine::GameObject;
using engine::Vec3;

// Runs the real level and checks what its props do to the hero and when: who holds his carrier,
// whether his agent and controls are off, and how long each stage takes. Every scene test starts
// with play(), which builds the level and stores the hero and carrier that the other helpers
// dereference without a check. From there a test sets a position or presses a HUD button, lets
// frames run, and waits on a condition with a time limit. The lift, escalator and crates have
// fixtures built on this one; the floor switch needs no level and makes its own small world.
class Rides : public LevelSceneTest {
 protected:
  void play(int level) {
    ASSERT_NE(build(level), nullptr);
    frames(2);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    carrier = world.find_with_tag("PlayerPosition");
    ASSERT_NE(carrier, nullptr);
    // The mission's brief is read and the HUD comes up.
    auto* hud = world.find_object_of_type<HudScript>();
    // The press is repeated at each poll rather than made once, so the wait does not depend on the
    // button being ready at the first try. It ends when the HUD items are active together with all
    // their parents.
    ASSERT_TRUE(until(
        [&] {
          world.service<engine::InputDriver>().press_ui_button("BeginButton");
          return hud->hudItems->active_in_hierarchy();
        },
        10));
  }
  // Puts the hero somewhere, as if he had walked there.
  void put(Vec3 where) {
    // Sets the position outright, with no walking in between. The frame that follows is what lets
    // triggers at the new place notice him, so a caller may check their first effects straight
    // after the call.
    hero->transform().set_position(where);
    frames(1);
  }
  void press(const std::string& button) {
    world.service<engine::InputDriver>().press_ui_button(button);
    frames(1);
  }
  GameObject* named(const char* name) { return world.find(name); }
  GameObject* hud_button(const char* name) {
    // Searches under the HUD items and not the whole world. An unknown name gives null, so that a
    // caller can assert on the result.
    engine::Transform* t = world.find_object_of_type<HudScript>()->hudItems->transform().find(name);
    return t ? &t->game_object() : nullptr;
  }
  // Controls count as given back only when three separate switches agree: the global flag, the
  // hero's controller being enabled, and its joystick not being jammed. A prop that takes away
  // just one of them already makes this false.
  bool controls() {
    auto* c = hero->get<Controller3DExample>();
    return Constants::enableControls && c->enabled() && !c->JamJoystick;
  }
  bool agent_on() { return hero->get<engine::NavMeshAgent>()->enabled(); }
  // The props take the hero by putting his carrier under one of their own objects, so the
  // carrier's parent tells who has him. Null means that nothing holds him.
  GameObject* carried_by() {
    engine::Transform* p = carrier->transform().parent();
    return p ? &p->game_object() : nullptr;
  }

  GameObject* hero = nullptr;
  GameObject* carrier = nullptr;
};

// --- the lift -------------------------------------------------------------------------

class Lift : public Rides {
 protected:
  // The base set-up has to run before play(). The landing and the car are both called
  // "GroundFloor", one under "LiftDoors" and the other under "LiftFloors", so each is reached
  // through its parent; a search of the world by that name could not tell them apart.
  void SetUp() override {
    Rides::SetUp();
    play(QuorvaleRides::kLiftLevel);
    ride = hero->get<PlayerLiftController>();
    ASSERT_NE(ride, nullptr);
    GameObject* doors = named("LiftDoors");
    ASSERT_NE(doors, nullptr);
    landing = doors->transform().find("GroundFloor")->game_object().get<LiftController>();
    ASSERT_NE(landing, nullptr);
    car = &named("LiftFloors")->transform().find("GroundFloor")->game_object();
  }
  // The doors open by shrinking along z: a scale of 1 is shut and kOpenScale is open. The left
  // door stands for both, and the ride test checks once that the right one matches it.
  float door_z() { return landing->liftLeftDoor->transform().local_scale().z; }
  PlayerLiftController* ride = nullptr;
  LiftController* landing = nullptr;
  GameObject* car = nullptr;
};

TEST_F(Lift, TheLevelNamesTheFloorsAndTheShaftStaysClosedUntilTheHeroWalksIn) {
  EXPECT_EQ(ride->floorSelected, "FirstFloor");
  EXPECT_EQ(ride->currentFloor, "GroundFloor");
  EXPECT_TRUE(landing->floorCollider->enabled());
  EXPECT_FLOAT_EQ(door_z(), 1);
  EXPECT_TRUE(controls());
}

// Follows one ride in order: doors, walk in, ascent, arrival, release. Each stage starts from the
// state the one before left behind, so the waits cannot be reordered.
TEST_F(Lift, RidesUpToTheGalleryAndGivesEverythingBackAfterTheDoorsOpen) {
  // Fetched and checked as off before the ride, so that finding the lamps lit at the end proves
  // that arriving turned them on.
  GameObject* lamps = world.find_object_of_type<FloorOnOff>()->objects_turnOnOff[0].get();
  EXPECT_FALSE(lamps->active_self());
  put(QuorvaleRides::kLanding);
  EXPECT_FALSE(landing->floorCollider->enabled());
  EXPECT_FALSE(controls());
  // The door scale falls in steps of kDoorStep, so the last step may go a little below kOpenScale.
  // The wait accepts anything at or under it, with 1e-4 for rounding, and the next check allows
  // less than one whole step of overshoot.
  ASSERT_TRUE(until([&] { return door_z() <= LiftController::kOpenScale + 1e-4f; }, 3));
  EXPECT_GT(door_z(), LiftController::kOpenScale - LiftController::kDoorStep);
  EXPECT_FLOAT_EQ(landing->liftRightDoor->transform().local_scale().z, door_z());

  ASSERT_TRUE(until([&] { return ride->isPlayerEntering; }, 2));
  EXPECT_FLOAT_EQ(hero->get<engine::Animator>()->get_float("Translate"), 3);
  EXPECT_FALSE(ride->arrow->active_self());
  for (auto& c : ride->floorsCollider) EXPECT_FALSE(c->enabled());
  ASSERT_TRUE(until([&] { return carried_by() == car; }, 5)) << "walked into the car";
  EXPECT_FALSE(agent_on());
  EXPECT_FLOAT_EQ(hero->get<engine::Animator>()->get_float("Translate"), 0);

  ASSERT_TRUE(until([&] { return ride->FwdButton->active_self(); }, 1.5));
  // The ascent is timed from the moment the fast-forward button shows, not from when he entered
  // the car.
  const double up = now();
  for (auto& b : ride->buttonList) EXPECT_FALSE(b->active_self());
  seconds(0.25);
  EXPECT_TRUE(ride->liftCam->active_self());
  EXPECT_FALSE(ride->playerCam->active_self());
  // Doubles the time scale a quarter of a second into the ascent. The ten seconds checked below
  // are game time, so they hold all the same: about 9.75 of them are left and pass in roughly 4.9
  // unscaled seconds.
  press("LiftFastForwardButton");
  EXPECT_FLOAT_EQ(world.time().time_scale(), 2);

  const Vec3 top = QuorvaleRides::kCarGallery;
  ASSERT_TRUE(
      until([&] { return engine::distance(car->transform().position(), top) < 1e-3f; }, 12));
  EXPECT_NEAR(now() - up, 10, 0.1) << "ten seconds of game time, fast or not";
  frames(1);
  // One clock for two separate releases: controls, carrier and agent come back 3 s after this, and
  // normal speed 4 s after it. That gap is why the time scale is still expected to be 2 once he
  // can move again.
  const double arrived = now();
  EXPECT_FALSE(ride->liftCam->active_self());
  EXPECT_TRUE(ride->playerCam->active_self());
  EXPECT_FALSE(controls()) << "the car waits before it lets him out";

  ASSERT_TRUE(until([&] { return controls(); }, 4));
  EXPECT_NEAR(now() - arrived, 3, 0.05);
  EXPECT_FALSE(ride->FwdButton->active_self());
  for (auto& b : ride->buttonList) EXPECT_TRUE(b->active_self());
  for (auto& c : ride->floorsCollider) EXPECT_TRUE(c->enabled());
  EXPECT_EQ(carried_by(), nullptr);
  EXPECT_TRUE(agent_on());
  EXPECT_EQ(world.time().time_scale(), 2) << "still fast until a second later";

  ASSERT_TRUE(until([&] { return world.time().time_scale() == 1; }, 2));
  EXPECT_NEAR(now() - arrived, 4, 0.05);
  frames(2);
  EXPECT_NEAR(hero->transform().position().y, QuorvaleRides::kGalleryTop, 0.15)
      << "he stands on the gallery";
  EXPECT_TRUE(hero->get<engine::NavMeshAgent>()->is_on_nav_mesh());
  EXPECT_TRUE(lamps->active_self()) << "the gallery's lamps came on as he got there";
}

TEST_F(Lift, ALevelThatNamesNoFloorLeavesTheHeroHisControls) {
  // Replaces the floor the level chose, and does so before he reaches the landing, so the choice
  // is already in place when the doors react to him.
  ride->floorSelected = "NotSelected";
  put(QuorvaleRides::kLanding);
  // Stepping on the landing takes his controls even when no floor is chosen. They come back once
  // the doors have opened, and the doors then shut without the car having moved.
  EXPECT_FALSE(controls());
  ASSERT_TRUE(until([&] { return controls(); }, 3)) << "the doors open and nothing is ridden";
  EXPECT_FALSE(ride->isPlayerEntering);
  EXPECT_TRUE(agent_on());
  EXPECT_TRUE(ride->arrow->active_self());
  for (auto& c : ride->floorsCollider) EXPECT_TRUE(c->enabled());
  ASSERT_TRUE(until([&] { return door_z() >= 1; }, 4)) << "and they close again";
  EXPECT_TRUE(controls());
  EXPECT_EQ(carried_by(), nullptr);
  EXPECT_FALSE(ride->FwdButton->active_self());
  EXPECT_FLOAT_EQ(car->transform().position().y, QuorvaleRides::kCarGround.y);
}

// --- the escalator ----------------------------------------------------------------------

class EscalatorDown : public Rides {
 protected:
  void SetUp() override {
    Rides::SetUp();
    play(QuorvaleRides::kLiftLevel);
    esc = world.find_object_of_type<Escalator>();
    ASSERT_NE(esc, nullptr);
    put(QuorvaleRides::kEscalatorTop + Vec3{0, 0, 0.3f});
  }
  // A parent alone does not mean a step has him, because at the foot the carrier hangs under the
  // exit object. Only a parent with an EscalatorStepAction counts; otherwise this gives null.
  GameObject* taken_by() {
    GameObject* by = carried_by();
    return by && by->get<EscalatorStepAction>() ? by : nullptr;
  }
  Escalator* esc = nullptr;
};

TEST_F(EscalatorDown, AStepCarriesHimDownAndTheFootGivesHimBackHisControls) {
  ASSERT_TRUE(until([&] { return taken_by() != nullptr; }, 10)) << "a step comes by";
  EXPECT_TRUE(esc->isStepOccupied);
  EXPECT_TRUE(esc->isPlayerOnStep) << "he came on at the entry";
  EXPECT_FALSE(agent_on());
  const float start = hero->transform().position().y;
  seconds(2.5);
  EXPECT_LT(hero->transform().position().y, start - 0.5f) << "going down with the step";

  GameObject* exit = named("EscalatorExit");
  // At the foot the carrier passes straight from the step to the exit object. Both step flags are
  // already down by then and he has his controls, though he has yet to reach the hall's floor.
  ASSERT_TRUE(until([&] { return carried_by() == exit; }, 10));
  EXPECT_FALSE(esc->isPlayerOnStep);
  EXPECT_FALSE(esc->isStepOccupied);
  EXPECT_TRUE(controls());
  // Measured twice to show that he is moved off over time and not dropped at the end point: more
  // than 1 away at the hand-over, then within 0.2 after 1.05 s.
  EXPECT_GT(flat_distance(hero->transform().position(), QuorvaleRides::kEscalatorExit), 1);
  seconds(1.05);
  EXPECT_LT(flat_distance(hero->transform().position(), QuorvaleRides::kEscalatorExit), 0.2f)
      << "stepped off onto the hall's floor";
  EXPECT_NEAR(hero->transform().position().y, 0, 0.1);
}

// The step carrying him is his carrier's parent, and the engine reports no
// contact between an object and its own children, so the foot's landings
// and leavings on that step are handed to it here as the engine would.
TEST_F(EscalatorDown, ASecondFootContactWithinASecondDoesNothingAndAfterItLeavingLetsGo) {
  ASSERT_TRUE(until([&] { return taken_by() != nullptr; }, 10));
  GameObject* step = taken_by();
  auto* action = step->get<EscalatorStepAction>();
  auto* foot = hero->transform().find("PlayerFoot")->game_object().get<engine::Collider>();
  ASSERT_NE(foot, nullptr);
  EXPECT_TRUE(action->waitForExit);

  seconds(0.5);
  action->on_trigger_exit(*foot);
  EXPECT_EQ(taken_by(), step) << "leaving within the second keeps him";
  esc->isStepOccupied = false;  // as if another step had let go of him meanwhile
  action->on_trigger_enter(*foot);
  EXPECT_FALSE(esc->isStepOccupied) << "landing again within the second does nothing";
  // Puts back the flag lowered above. Without this the later check that leaving clears it would
  // pass even if leaving did nothing.
  esc->isStepOccupied = true;

  // Half of the second has already gone by, so 0.6 covers the rest with a little to spare.
  ASSERT_TRUE(until([&] { return !action->waitForExit; }, 0.6));
  action->on_trigger_exit(*foot);
  EXPECT_EQ(carried_by(), nullptr) << "leaving after the second lets go";
  EXPECT_FALSE(esc->isStepOccupied);
  EXPECT_FALSE(action->trigEnter);
}

TEST_F(EscalatorDown, TheEntryTurnsTheCameraToLookDownTheRide) {
  GameObject* pivot = world.find_with_tag("CameraPivot");
  ASSERT_NE(pivot, nullptr);
  seconds(8);
  // Compares through delta_angle because yaw wraps round: 359.5 and 0 are half a degree apart,
  // while a plain subtraction would give 359.5.
  EXPECT_NEAR(engine::mathf::delta_angle(pivot->transform().local_euler_angles().y, 0), 0, 1.01);
}

TEST_F(EscalatorDown, TheWatchLetsGoOfAHeroWhoGotMoreThanTwoMetresFromHisStep) {
  ASSERT_TRUE(until([&] { return taken_by() != nullptr; }, 10));
  GameObject* step = taken_by();
  auto* action = step->get<EscalatorStepAction>();
  // Starts the step's distance watch by hand, then lets 1.1 s pass to show that it leaves a hero
  // who is still close alone. The 2.5 m shift further down is past its limit, and the watch has to
  // let go within 0.6 s.
  action->start_routine(action->PlayerDistance());
  seconds(1.1);
  EXPECT_EQ(taken_by(), step) << "still on his step";
  // Knocked off it: his carrier still hangs under the step, but he is away.
  hero->transform().set_position(step->transform().position() + Vec3{2.5f, 0, 0});
  ASSERT_TRUE(until([&] { return carried_by() == nullptr; }, 0.6));
  EXPECT_FALSE(esc->isStepOccupied);
  EXPECT_FALSE(action->trigEnter);
}

// The scene's own bindings: the nearest step within reach, in list order,
// takes the hero where he stands; the reset hands him back where he is.
TEST_F(Rides, ABoundStepTakesTheHeroOnlyWithinReachAndTheResetGivesHimBack) {
  play(QuorvaleRides::kLiftLevel);
  auto* esc = world.find_object_of_type<Escalator>();
  ASSERT_NE(esc, nullptr);
  ASSERT_GE(esc->Steps.size(), 2u);

  // Where the level starts him, every step is out of reach.
  for (auto& step : esc->Steps)
    ASSERT_GT(engine::distance(hero->transform().position(), step->transform().position()),
              esc->StepDistance);
  esc->SetPlayerOnStep();
  EXPECT_FALSE(esc->isPlayerOnStep);
  EXPECT_EQ(carried_by(), nullptr);
  EXPECT_TRUE(controls());

  GameObject* second = esc->Steps[1].get();
  const Vec3 on_step = second->transform().position() + Vec3{0, 0, 0.5f};
  // Sets the position directly instead of calling put(), which would run a frame. The distances
  // checked below therefore use the same step positions that SetPlayerOnStep() saw.
  hero->transform().set_position(on_step);
  esc->SetPlayerOnStep();
  GameObject* taken = carried_by();
  ASSERT_NE(taken, nullptr);
  EXPECT_LE(engine::distance(on_step, taken->transform().position()), esc->StepDistance);
  for (auto& step : esc->Steps) {
    // The hero stands half a metre from the second step, but the first may be in reach as well and
    // would then be the one to take him. So the test accepts whichever step did, and checks that
    // each one before it in the list was too far away.
    if (step.get() == taken) break;
    EXPECT_GT(engine::distance(on_step, step->transform().position()), esc->StepDistance)
        << "an earlier step within reach would have taken him first";
  }
  EXPECT_TRUE(esc->isPlayerOnStep);
  EXPECT_FALSE(agent_on());
  EXPECT_FALSE(controls());
  // Kept in world space, so the comparison after the reset shows that losing the parent did not
  // shift the carrier.
  const Vec3 carried_at = carrier->transform().position();

  esc->ResetPlayer();
  EXPECT_EQ(carried_by(), nullptr);
  EXPECT_EQ(carrier->transform().position(), carried_at) << "let go where he stands";
  EXPECT_FALSE(esc->isPlayerOnStep);
  EXPECT_TRUE(agent_on());
  EXPECT_TRUE(controls());
}

TEST(FloorSwitchTest, SwapsTheFloorForItsStandInAndBack) {
  engine::World world(engine::WorldOptions{});
  GameObject* main_floor = world.create("Floor");
  GameObject* dummy = world.create("FloorStandIn");
  dummy->set_active(false);
  auto* swap = world.create("Switch")->add<FloorSwitch>();
  swap->mainFloor = main_floor;
  swap->dummyFloor = dummy;
  world.step();
  // The switch is called by method name through send_message, so a renamed method would show up
  // here when the test runs and not when it is compiled.
  swap->game_object().send_message("SwitchToDummy");
  EXPECT_FALSE(main_floor->active_self());
  EXPECT_TRUE(dummy->active_self());
  swap->game_object().send_message("SwitchToMain");
  EXPECT_TRUE(main_floor->active_self());
  EXPECT_FALSE(dummy->active_self());
}

// --- the vault ------------------------------------------------------------------------

TEST_F(Rides, TheVaultOpensByItsOwnAnimationWithTheCameraHalfRoundAndNoAlarm) {
  play(QuorvaleRides::kLiftLevel);
  GameObject* v = named("Vault");
  ASSERT_NE(v, nullptr);
  auto* vault = v->get<OpenVault>();
  GameObject* cam = vault->CAM.get();
  ASSERT_NE(cam, nullptr);
  // The yaw before the touch is the reference for the half turn, so it has to be read before the
  // hero is put at the vault.
  const float yaw = cam->transform().euler_angles().y;
  put(QuorvaleRides::kVault + Vec3{0, 0, 0.75f});
  frames(2);
  ASSERT_NE(vault->collider.get(), nullptr) << "the hero touched the vault";
  EXPECT_TRUE(hero->get<Controller3DExample>()->JamJoystick);
  EXPECT_EQ(hero->get<engine::Animator>()->current_state().name, "OpenVault");
  const Vec3 held = hero->transform().local_position();

  // Comes to about 6.12 s: 3.1 s, then 181 frames at 60 a second, by when the camera has gone half
  // round. The check takes the absolute value because a half turn may come out as 180 or as -180.
  seconds(3.1 + 181.0 / 60);
  EXPECT_NEAR(std::fabs(engine::mathf::delta_angle(cam->transform().euler_angles().y, yaw)), 180,
              1.5f);
  EXPECT_LT(engine::distance(hero->transform().local_position(), held), 1e-3f)
      << "held where he touched it";
  // The vault's "open" comes 4 s after the touch, its door event with it,
  // and the door swings 4.5 s after that.
  ASSERT_TRUE(until([&] { return !vault->lookAtVault; }, 10));
  EXPECT_FALSE(hero->get<Controller3DExample>()->JamJoystick);
  EXPECT_GT(vault->vault->transform().local_euler_angles().z, 50);
  EXPECT_FALSE(Constants::isTimerShown);
  EXPECT_FALSE(vault->timer->active_self());
  EXPECT_FALSE(vault->bankAlerm->is_playing());
}

// --- the ladder -------------------------------------------------------------------------

TEST_F(Rides, TheDummyClimbsDownUntilItsCubeReachesTheCheckerThenTheHeroIsBack) {
  play(QuorvaleRides::kLadderLevel);
  auto* ladder = world.find_object_of_type<LadderUpDown>();
  ASSERT_NE(ladder, nullptr);
  // Down is the ladder's one-time permission: true until the hero enters and false from then on.
  // trueforDown is a different flag, up while the dummy is descending.
  EXPECT_TRUE(ladder->Down);
  EXPECT_FALSE(ladder->LadderCube->get<engine::BoxCollider>()->enabled());
  GameObject* items = ladder->HudItems.get();
  ASSERT_NE(items, nullptr);

  put(QuorvaleRides::kLadder);
  EXPECT_FALSE(ladder->Down);
  const double entered = now();
  // The hero's whole object is switched off after the start delay and the dummy shown in its
  // place, so until the end of the climb it is the dummy's figure that is measured.
  ASSERT_TRUE(until([&] { return !hero->active_self(); }, 3));
  EXPECT_NEAR(now() - entered, LadderUpDown::kStartDelay, 0.05);
  EXPECT_TRUE(ladder->DummyPlayer->active_self());
  EXPECT_FALSE(items->active_self());
  EXPECT_TRUE(ladder->trueforDown);

  GameObject* figure = ladder->Character.get();
  ASSERT_NE(figure, nullptr);
  EXPECT_FLOAT_EQ(figure->transform().position().y, QuorvaleRides::kLadderTop.y);
  frames(2);
  float last = figure->transform().position().y;
  EXPECT_LT(last, QuorvaleRides::kLadderTop.y);
  bool kept_going = true;
  ASSERT_TRUE(until(
      [&] {
        const float y = figure->transform().position().y;
        // Asked once before the first frame too, when nothing has moved yet.
        if (!ladder->isReachedToDestination && y > last) kept_going = false;
        last = y;
        return ladder->isReachedToDestination;
      },
      5));
  EXPECT_TRUE(kept_going) << "the dummy keeps moving down until the checker";
  // The figure is still above DistanceToCover when the flag comes up, which shows that the climb
  // was ended by the checker and not by the distance.
  EXPECT_GT(last, ladder->DistanceToCover);
  frames(1);
  EXPECT_TRUE(hero->active_self());
  EXPECT_TRUE(ladder->LadderCube->active_self());
  EXPECT_TRUE(items->active_self());
  EXPECT_FALSE(ladder->DummyPlayer->active_self());
  EXPECT_FALSE(ladder->trueforDown);
  auto* follow = world.find_object_of_type<Follow>();
  ASSERT_GT(follow->CameraCollection.size(), 1u);
  EXPECT_TRUE(follow->CameraCollection[1]->active_self()) << "camera type 1";
  EXPECT_FALSE(follow->CameraCollection[0]->active_self());

  // Takes him 3 m to the side first, so that coming back is a new contact with the ladder and not
  // the old one going on.
  put(QuorvaleRides::kLadder + Vec3{3, 0, 0});
  put(QuorvaleRides::kLadder);
  seconds(2);
  EXPECT_TRUE(hero->active_self()) << "the ladder goes down once";
}

TEST_F(Rides, TheToiletPartComesOffOnceTwoSecondsAfterTheWrench) {
  play(QuorvaleRides::kLadderLevel);
  GameObject* toilet = named("Toilet");
  ASSERT_NE(toilet, nullptr);
  auto* flush = toilet->get<ToiletDisassamble>();
  // The test makes its own wrench: the tag, a small box, and a body without gravity so that it
  // stays where it is put.
  GameObject* wrench = world.create("WrenchTool");
  wrench->set_tag("Wrench");
  wrench->add<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
  auto* body = wrench->add<engine::Rigidbody>();
  body->use_gravity = false;
  // Each swing starts 2 m out for two frames and then moves to 0.4 m for three. Going out first
  // makes the second swing a fresh contact, so a silent second swing means that the part ignored
  // it.
  auto swing = [&] {
    wrench->transform().set_position(QuorvaleRides::kToilet + Vec3{0, 0.4f, 2});
    frames(2);
    wrench->transform().set_position(QuorvaleRides::kToilet + Vec3{0, 0.4f, 0.4f});
    frames(3);
  };
  auto& audio = world.service<engine::AudioSystem>();
  swing();
  EXPECT_FALSE(flush->firsttime);
  EXPECT_EQ(audio.play_count("Spanner"), 1);
  const double hit = now();
  swing();
  EXPECT_EQ(audio.play_count("Spanner"), 1) << "a second wrench contact does nothing";
  // Waits for what is left of 2.1 s since the first hit, as the second swing has used up some
  // frames. If its five frames ran at 60 a second, about 2.02 s would remain.
  seconds(2.1 - (now() - hit));
  EXPECT_TRUE(engine::ITween::is_tweening(*toilet)) << "moving 2 s after the first wrench";
  seconds(1.1);
  EXPECT_NEAR(toilet->transform().position().x, flush->final_Position_x, 1e-3);
  EXPECT_NEAR(toilet->transform().local_euler_angles().z, 90, 0.5f);
}

// --- the crates -------------------------------------------------------------------------

struct CrateCase {
  const char* name;
  // Pressed in this order with no frame between them.
  std::vector<const char*> buttons;
  bool pulled;  // dragged toward the hero rather than made solid
};

class Crates : public Rides, public ::testing::WithParamInterface<CrateCase> {};

TEST_P(Crates, MoveForTwoSecondsThenFreezeAgain) {
  play(QuorvaleRides::kLadderLevel);
  auto* crate = world.find_object_of_type<PushObjects>();
  ASSERT_NE(crate, nullptr);
  auto* box = crate->game_object().get<engine::BoxCollider>();
  auto* body = crate->game_object().get<engine::Rigidbody>();
  GameObject* push = hud_button("PushButton");
  ASSERT_NE(push, nullptr);
  EXPECT_FALSE(push->active_self());

  const Vec3 at = crate->transform().position();
  // The distances matter: at 2.5 m the buttons come up, and only then is he brought to 0.6 m,
  // where the press is made.
  put(at + Vec3{0, 0, 2.5f});
  EXPECT_TRUE(push->active_self()) << "the buttons come up by the crates";
  EXPECT_TRUE(hud_button("PullButton")->active_self());
  put(at + Vec3{0, 0, 0.6f});
  // Goes to the input driver directly because press() runs a frame after each button. In the case
  // with two buttons both have to arrive within the same frame.
  for (const char* b : GetParam().buttons) world.service<engine::InputDriver>().press_ui_button(b);
  const double pressed = now();
  // The crate's flag is down while it moves and up while it rests. During the move only the x and
  // z positions are left free; afterwards everything is frozen and the box is a trigger again.
  ASSERT_TRUE(until([&] { return !crate->flag; }, 1));
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezePositionY |
                                   engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(box->is_trigger, GetParam().pulled) << "a push makes it solid";
  if (GetParam().pulled) {
    EXPECT_GT(body->velocity().z, 0.1f) << "toward the hero";
  }

  ASSERT_TRUE(until([&] { return crate->flag; }, 3));
  EXPECT_NEAR(now() - pressed, PushObjects::kMoveSeconds, 0.05);
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(box->is_trigger);
}

// With both buttons the push wins, so that case expects a solid box. The names become part of the
// test names, which is why they hold nothing but letters.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Crates,
    ::testing::Values(CrateCase{"Push", {"PushButton"}, false},
                      CrateCase{"Pull", {"PullButton"}, true},
                      CrateCase{"PushAndPullTogether", {"PushButton", "PullButton"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vtest
