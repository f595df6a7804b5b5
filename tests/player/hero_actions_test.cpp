// The hero's other actions in "ActionYard": the freeze move, the tools and
// the sink, the pick-ups, the super and magic moves and the extinguisher.
#include <gtest/gtest.h>

#include <functional>
#include "combat/health_controller.h"
#include "enemies/ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

#include "engine/ui/image.h"
#include "player/character_controller_physics_push.h"
#include "player/follow.h"
#include "tests/player/action_yard_fixture.h"

namespace vtest {
namespace {

// Sets off the hero's single actions and the objectives' side steps in the loaded yard and checks
// what they leave behind. A test presses a button, calls the controller or receiver, or sends the
// objectives a message by name, then steps simulated time and reads flags, objects and log lines.
// Many effects come late, so a test either notes now() at the trigger and measures when the effect
// appears, or looks shortly before and shortly after it is due. Later fixtures take away objects
// that a step needs and expect one log line in place of the effect.
class HeroActions : public ActionYardTest {
 protected:
  // Looks the guards up afresh on each call. The tests index the result, so they rely on the order
  // staying the same between calls.
  std::vector<engine::GameObject*> guards() {
    return world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY);
  }
  // Gives null when the freeze button has no such child, so a test has to check the result before
  // it reads the fill.
  engine::Image* filler() {
    engine::GameObject* f = button("FreezeButton/SuperMoveFiller");
    return f ? f->get<engine::Image>() : nullptr;
  }
  // The lock is read through the collider of the button's "Lock" child: enabled means the button
  // is free, disabled means it is locked. The result is null if the button or the child is
  // missing.
  engine::BoxCollider* lock(const std::string& name) {
    engine::GameObject* b = button(name);
    engine::Transform* t = b ? b->transform().find("Lock") : nullptr;
    return t ? t->game_object().get<engine::BoxCollider>() : nullptr;
  }
};

// --- freeze ---------------------------------------------------------------------------

TEST_F(HeroActions, FreezeStopsOnlyTheGuardsStrictlyWithinItsRadiusAfterTheStaffIsRaised) {
  load();
  ASSERT_EQ(guards().size(), 3u);
  // This radius puts the second guard exactly on the edge, where the strict comparison must leave
  // him unfrozen.
  controller->freezeDistance = 20;
  ASSERT_NE(filler(), nullptr);
  ASSERT_FLOAT_EQ(filler()->fill_amount(), 1);
  press("FreezeButton");
  // Takes off the frame that the press itself used up, so the times below count from the moment
  // the button went down.
  const double pressed = now() - world.options().frame_time;
  EXPECT_FALSE(Constants::enableControls);
  EXPECT_FLOAT_EQ(filler()->fill_amount(), 0);
  auto frozen = [&](int i) { return guards()[i]->get<AIController>()->freezeMe; };
  ASSERT_TRUE(until([&] { return frozen(0); }, 2));
  EXPECT_NEAR(now() - pressed, 1.3, 0.03);
  EXPECT_FALSE(frozen(1)) << "20 is not below 20";
  EXPECT_FALSE(frozen(2));
  EXPECT_EQ(Constants::magicMoveCount, 1);

  ASSERT_TRUE(until([&] { return Constants::enableControls; }, 3));
  // Only an upper bound is checked, because the staff animation may hand control back before the
  // three-second limit does.
  EXPECT_LE(now() - pressed, 3.0 + 0.03);
  // The filler drops to 0 with the press and is full again only when the cooldown ends, well after
  // control has come back.
  ASSERT_TRUE(until([&] { return filler()->fill_amount() == 1; }, 10));
  EXPECT_NEAR(now() - pressed, 9.5, 0.05);
}

TEST_F(HeroActions, FreezePressedWhileHangingGivesControlBackOnceWithinThreeSeconds) {
  load();
  placeHero({0, 0, 1.2f});
  press("LadderButton");
  ASSERT_TRUE(Constants::isHangingWithObject);
  press("FreezeButton");
  const double pressed = now();
  EXPECT_FALSE(Constants::enableControls);
  ASSERT_TRUE(until([&] { return Constants::enableControls; }, 4));
  // The animator stays in the climb, so no staff animation can return control here and the time
  // limit has to do it.
  EXPECT_NEAR(now() - pressed, Controller3DExample::kFreezeControlSeconds, 0.05);
  EXPECT_EQ(state(), "LadderClimb") << "the staff animation never interrupted the climb";

  // Letting go later plays no late staff animation that would hand control back again.
  receiver->startLadderClimbing();
  // Switched off by hand as a probe: a staff animation played late would switch it on again within
  // the next three seconds.
  Constants::enableControls = false;
  seconds(3);
  EXPECT_FALSE(Constants::enableControls);
}

TEST_F(HeroActions, FreezeGivesNoControlBackToADeadHero) {
  load();
  placeHero({0, 0, 1.2f});
  press("LadderButton");
  press("FreezeButton");
  // He dies after the freeze has taken control away. The 3.5 s wait runs past the three-second
  // limit, so the flag staying false shows that the hand-back is withheld from a dead hero.
  controller->isDead = true;
  seconds(3.5);
  EXPECT_FALSE(Constants::enableControls);
}

// --- tools and the sink ------------------------------------------------------------------

TEST_F(HeroActions, FileNeedsADoorVolumeAndCutsLeft) {
  load();
  struct Case {
    bool inDoor;
    int cuts;
    bool files;
  };
  // The first two rows each lack one of the two conditions. The row that meets both comes last, so
  // its animation cannot be mistaken for a result of the others.
  for (Case c : {Case{true, 0, false}, Case{false, 3, false}, Case{true, 1, true}}) {
    SCOPED_TRACE(c.cuts);
    Constants::InDoorCollider = c.inDoor;
    Constants::FileCutRemains = c.cuts;
    controller->OnFile();
    frames(1);
    EXPECT_EQ(state() == "FileTool", c.files);
    seconds(3);
  }
}

TEST_F(HeroActions, PullAwayFromTheSinkFiresPullSilentlyAndHoldsTheFlagForOneSecond) {
  load();
  // The silence checked below means something only if there is a sound that could have played.
  ASSERT_NE(controller->pull_sink.get(), nullptr) << "the yard's pull sound was found";
  controller->OnPull();
  frames(1);
  EXPECT_EQ(state(), "PullTool");
  EXPECT_FALSE(controller->pull_sink->is_playing());
  EXPECT_TRUE(Constants::PullButtonPressed);
  // Looks at the flag on both sides of its one second: still up after 0.95 s, down after 1.05 s.
  seconds(0.95);
  EXPECT_TRUE(Constants::PullButtonPressed);
  seconds(0.1);
  EXPECT_FALSE(Constants::PullButtonPressed);
  ASSERT_TRUE(until([&] { return state() == "Idle"; }, 3));
  EXPECT_NE(world.find("SinkBracket/Sink"), nullptr) << "no sink came off";
}

TEST_F(HeroActions, PullAtTheSinkTearsItOffTheWall) {
  load();
  // Standing 0.4 in front of the sink is enough to set is_sink_in_hand and sinktohide, which the
  // pull then works on.
  placeHero(Layout::sink + engine::Vec3(0, 0, 0.4f));
  ASSERT_TRUE(controller->is_sink_in_hand);
  // Fetched before the pull, so the sink can still be followed once it has left the wall.
  engine::GameObject* sink = controller->sinktohide.get();
  ASSERT_NE(sink, nullptr);
  controller->OnPull();
  frames(1);
  EXPECT_TRUE(controller->pull_sink->is_playing());
  // The flag drops when the pull ends, not when OnPull is called. By then the sink must have no
  // parent, be solid and be under gravity.
  ASSERT_TRUE(until([&] { return !controller->is_sink_in_hand; }, 3));
  EXPECT_EQ(sink->transform().parent(), nullptr);
  EXPECT_FALSE(sink->get<engine::Collider>()->is_trigger);
  EXPECT_TRUE(sink->get<engine::Rigidbody>()->use_gravity);
  const float y = sink->transform().position().y;
  seconds(0.5);
  EXPECT_LT(sink->transform().position().y, y) << "it falls";
}

TEST_F(HeroActions, PushHoldsItsFlagForTwoSeconds) {
  load();
  controller->OnPush();
  frames(1);
  EXPECT_EQ(state(), "PushTool");
  // The two looks, at 1.9 s and 2.05 s, enclose the moment the flag drops.
  seconds(1.9);
  EXPECT_TRUE(Constants::PushButtonPressed);
  seconds(0.15);
  EXPECT_FALSE(Constants::PushButtonPressed);
}

// --- pick-ups ------------------------------------------------------------------------------

TEST_F(HeroActions, TheHammerIsTakenWithItsSoundButtonAndFlash) {
  load();
  engine::GameObject* prop = world.find("HammerProp");
  ASSERT_NE(prop, nullptr);
  // The flash is later expected half a unit above this spot, so the place is noted before the hero
  // touches the prop.
  const engine::Vec3 where = prop->transform().position();
  placeHero(where);
  EXPECT_TRUE(receiver->Hammer->active_self());
  EXPECT_TRUE(shown("HammerButton"));
  EXPECT_FLOAT_EQ(param("IdelEmptyHandorNot"), 1);
  EXPECT_TRUE(prop->get<engine::AudioSource>()->is_playing());
  engine::GameObject* flash = nullptr;
  // The flash is searched for among the root objects by the start of its name, so whatever follows
  // "HolyEffect" in the name does not matter.
  for (engine::GameObject* o : world.root_objects())
    if (o->name().rfind("HolyEffect", 0) == 0) flash = o;
  ASSERT_NE(flash, nullptr);
  EXPECT_NEAR(engine::distance(flash->transform().position(), where + engine::Vec3(0, 0.5f, 0)), 0,
              1e-4);
  // The sound's source sits on the prop itself, which is still active right after the pick-up and
  // is gone half a second later.
  EXPECT_TRUE(prop->active_self());
  seconds(0.5);
  EXPECT_FALSE(prop->active_self());
}

TEST_F(HeroActions, OfTwoPartnersTheFirstIsKept) {
  load();
  engine::GameObject* first = world.find("Partner");
  ASSERT_NE(first, nullptr);
  engine::GameObject* second = world.instantiate(*first);
  // Three units apart, so that he reaches the partners one after the other.
  second->transform().set_position(first->transform().position() + engine::Vec3(0, 0, 3));
  placeHero(first->transform().position());
  placeHero(second->transform().position());
  // He has touched the second partner by now, yet Girl_ must still point to the first, because
  // BentDownDone takes whichever partner is held there.
  EXPECT_EQ(receiver->Girl_.get(), first);
  receiver->BentDownDone();
  EXPECT_TRUE(first->get_in_children<engine::Animator>()->get_bool("InHand"));
}

TEST_F(HeroActions, AGuardsReceiverLetsToolsPass) {
  load();
  engine::GameObject* guard = guards()[0];
  auto* guardReceiver = guard->add<AttackAnimationEventReciever>();
  // With this off, the receiver must ignore a tool even when its owner stands right on it, as the
  // guard does here.
  guardReceiver->isPlayer = false;
  engine::GameObject* prop = world.find("CandyStick");
  guard->transform().set_position(prop->transform().position());
  frames(3);
  EXPECT_TRUE(prop->active_self()) << "the candy stick is still lying there";
  EXPECT_FLOAT_EQ(guard->get<engine::Animator>()->get_float("IdelEmptyHandorNot"), 0);
}

// --- super and magic moves ------------------------------------------------------------------

TEST_F(HeroActions, SuperMoveLocksOnlyTheShownAttackButtonsAndCoolsDownForTenSeconds) {
  load();
  // Hidden before the move starts, so that its lock can show that the move passes over buttons not
  // on screen.
  button("KickButton")->set_active(false);
  ASSERT_NE(lock("PunchButton"), nullptr);
  press("SuperMoveButton");
  ASSERT_TRUE(until([&] { return controller->isAttacking; }, 1));
  const double started = now();
  EXPECT_EQ(anim->get_integer("AttackType"), 3);
  EXPECT_TRUE(receiver->SuperMoveObject->active_self());
  EXPECT_FALSE(lock("PunchButton")->enabled());
  EXPECT_TRUE(lock("KickButton")->enabled()) << "a hidden button is left alone";
  EXPECT_FALSE(lock("SuperMoveButton")->enabled());
  EXPECT_FALSE(button("SuperMoveButton")->get<engine::Button>()->can_press());

  // The locks open in two stages: the punch button's with the end of the attack after about 1 s,
  // the super move's own only about 10.1 s after the start.
  ASSERT_TRUE(until([&] { return !controller->isAttacking; }, 2));
  EXPECT_NEAR(now() - started, 1, 0.05);
  EXPECT_TRUE(lock("PunchButton")->enabled());
  EXPECT_FALSE(lock("SuperMoveButton")->enabled());
  ASSERT_TRUE(until([&] { return lock("SuperMoveButton")->enabled(); }, 11));
  EXPECT_NEAR(now() - started, 10.1, 0.1);
}

TEST_F(HeroActions, MagicHitsEveryGuardWithinItsRangeIncludingTheEdge) {
  load();
  auto g = guards();
  const engine::Vec3 from = at();
  // One guard stands exactly at the range of 20 and the other half a unit beyond it. Unlike the
  // freeze, magic includes the edge.
  g[0]->transform().set_position(from + engine::Vec3(20, 0, 0));
  g[1]->transform().set_position(from + engine::Vec3(20.5f, 0, 0));
  // Read from the second guard but used as the starting value for both, so the check depends on
  // the guards starting with equal health.
  const float before = g[1]->get<HealthController>()->health;
  // Shown by hand because the end of the move is recognised below by this button being hidden.
  receiver->magicMoveButton->set_active(true);
  receiver->startMagic();
  EXPECT_TRUE(receiver->playerHandComponents[5]->active_self());
  ASSERT_TRUE(until([&] { return !receiver->magicMoveButton->active_self(); }, 3));
  EXPECT_LE(g[0]->get<HealthController>()->health, before - 100);
  EXPECT_FLOAT_EQ(g[1]->get<HealthController>()->health, before);
  EXPECT_TRUE(receiver->playerHandComponents[4]->active_self()) << "the fist is back";
}

// --- the extinguisher ---------------------------------------------------------------------------

TEST_F(HeroActions, ExtinguisherKeepsSprayingWhenPressedAgainAndIsPutAwayAfterARelease) {
  load();
  seconds(1);  // the receiver puts the extinguisher away once as it starts
  engine::GameObject* item = receiver->playerHandComponents[0].get();
  controller->clearFireWithExtinguisher();
  frames(10);
  EXPECT_TRUE(item->active_self());
  EXPECT_TRUE(controller->temp->enabled());
  controller->stopFireWithExtinguisher();
  // The release would stop the spray after 0.5 s. Pressing again at 0.3 s must cancel that, and
  // the next look at 0.7 s is past the point where it would have happened.
  seconds(0.3);
  controller->clearFireWithExtinguisher();
  seconds(0.4);
  EXPECT_TRUE(controller->temp->enabled()) << "pressed again within 0.5 s";
  EXPECT_TRUE(anim->get_bool("clearFireWithExtinguisher"));

  controller->stopFireWithExtinguisher();
  const double released = now();
  ASSERT_TRUE(until([&] { return !controller->temp->enabled(); }, 1));
  EXPECT_NEAR(now() - released, 0.5, 0.03);
  EXPECT_NEAR(item->transform().local_position().x, -0.206f, 1e-4) << "rest pose";
  EXPECT_TRUE(item->active_self());
  // Putting away has two steps: at 0.5 s the spray stops and the item returns to its rest pose
  // while still active, and at 1.1 s it is hidden.
  ASSERT_TRUE(until([&] { return !item->active_self(); }, 1));
  EXPECT_NEAR(now() - released, 1.1, 0.03);
}

// --- pushing loose objects
// ------------------------------------------------------------------------

TEST_F(HeroActions, WalkingIntoALooseCrateSendsItOffAtTwiceHisHeading) {
  load();
  engine::GameObject* crate = world.find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* box = crate->get<engine::Rigidbody>();
  // Sets him 0.4 lower than the crate's position and 1.6 short of it along z, so that walking
  // toward +z runs straight into it.
  placeHero(Layout::crate + engine::Vec3(0, -0.4f, -1.6f));
  frames(30);   // settled on the floor
  stick(0, 1);  // the camera looks along world +z
  ASSERT_TRUE(until([&] { return box->velocity().z > 0.5f; }, 3));
  EXPECT_NEAR(box->velocity().z, 2, 0.25);
  EXPECT_NEAR(box->velocity().x, 0, 0.1);
}

TEST_F(HeroActions, LandingOnALooseObjectFromAbovePushesNothing) {
  load();
  auto* push = hero->get<CharacterControllerPhysicsPush>();
  ASSERT_NE(push, nullptr);
  engine::GameObject* crate = world.find("Crate");
  auto* box = crate->get<engine::Rigidbody>();
  engine::ControllerColliderHit hit;
  hit.collider = crate->get<engine::BoxCollider>();
  struct Case {
    engine::Vec3 direction;
    float pushed;
  };
  // The middle row has a sideways part of 0.6 but points steeply down, so it must not push either.
  // The level row has length 1 and gives a speed of 2.
  for (Case c : {Case{{0, -1, 0}, 0}, Case{{0.6f, -0.8f, 0}, 0}, Case{{1, 0, 0}, 2}}) {
    // Cleared for each row, so that a push from one cannot be read as the result of the next.
    box->set_velocity({});
    hit.move_direction = c.direction;
    push->on_controller_collider_hit(hit);
    EXPECT_NEAR(box->velocity().x, c.pushed, 1e-4);
    EXPECT_NEAR(box->velocity().y, 0, 1e-4) << "the push is horizontal";
  }
}

// --- objectives' side operations -----------------------------------------------------------------

TEST_F(HeroActions, ArrowUpLiftsTheArrowAndWinCameraEndsAtOnceWhenOff) {
  load();
  // A different number on each axis shows which of them change.
  escape->ArrowObject->transform().set_local_position({1, 2, 3});
  escape->game_object().send_message("ArrowUp");
  engine::Vec3 p = escape->ArrowObject->transform().local_position();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 12);
  EXPECT_FLOAT_EQ(p.z, 2);

  escape->isWinCam = false;
  engine::GameObject* pivot = world.find_with_tag(Constants::TAGS::CameraPivot);
  const float yaw = pivot->transform().euler_angles().y;
  // With isWinCam off, the routine only switches the flag back on and leaves the pivot's yaw as it
  // was.
  escape->start_routine(escape->WinCamera());
  frames(3);
  EXPECT_TRUE(escape->isWinCam);
  EXPECT_FLOAT_EQ(pivot->transform().euler_angles().y, yaw);
}

TEST_F(HeroActions, ShowLionTakesTheCameraOutAndBringsItBackFacingTheOtherWay) {
  load();
  Follow* rig = world.find_object_of_type<Follow>();
  engine::GameObject* cam = &rig->game_object();
  const engine::Vec3 home = cam->transform().position();
  engine::GameObject* target = world.create("LionView");
  // The target lies 12 away along x alone, so the way out and back can be followed on that one
  // coordinate.
  target->transform().set_position(home + engine::Vec3(12, 0, 0));
  escape->cam = cam;
  escape->camTarget = target;
  escape->camReset = world.create("CamReset");
  escape->ShowLion();
  const double started = now();
  EXPECT_TRUE(tutorialScripts::isLionSeen);
  EXPECT_FALSE(rig->enabled());
  // The samples at 1.95 s and 2.15 s lie on either side of the turn-back, so the second must be
  // nearer home.
  seconds(1.95);
  const float out = cam->transform().position().x;
  EXPECT_GT(out, home.x + 0.5f);
  seconds(0.2);
  EXPECT_LT(cam->transform().position().x, out) << "turned back at 2 s";
  // Fills up to 5 s from the start, whatever the earlier waits have added up to.
  seconds(5.0 - (now() - started));
  EXPECT_NEAR(engine::distance(cam->transform().position(), home), 0, 0.05);
  // lerpCoBool clears once the camera has turned to about 180 degrees; the follow rig takes over
  // again one second after that.
  ASSERT_TRUE(until([&] { return !escape->lerpCoBool; }, 15));
  const double turned = now();
  const float yaw = cam->transform().euler_angles().y;
  EXPECT_GE(yaw, 179);
  EXPECT_LE(yaw, 181);
  ASSERT_TRUE(until([&] { return rig->enabled(); }, 2));
  EXPECT_NEAR(now() - turned, 1, 0.05);
}

TEST_F(HeroActions, AKeyPressWithNoDoorGivesControlBackAtOnce) {
  load();
  // Controls go off first, so that the hand-back by the key press can be seen.
  controller->DisableControls();
  button("KeyButton")->set_active(true);
  press("KeyButton");
  EXPECT_TRUE(Constants::enableControls);
  EXPECT_FALSE(controller->JamJoystick);
  EXPECT_TRUE(button("KeyButton")->active_self()) << "the key is kept for a door";
}

}  // namespace
}  // namespace vtest

namespace vtest {
namespace {

// --- what is missing is skipped with one log line ----------------------------------------------

class MissingLookups : public ActionYardTest {
 protected:
  // Counts the lines that contain the fragment. Comparing the count with 1 catches a missing line
  // as well as a step that logs repeatedly.
  int linesWith(const std::string& fragment) const {
    int n = 0;
    for (const engine::LogLine& l : world.log().lines())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(MissingLookups, EachMissingObjectSkipsItsStepWithOneLogLine) {
  struct Case {
    const char* what;
    // Each action runs after its row's own load(), and by capturing this it reaches the
    // controller, receiver and objectives of that fresh yard.
    std::function<void()> act;
    const char* line;
  };
  const Case cases[] = {
      {"the pull sound",
       [this] {
         placeHero(Layout::sink + engine::Vec3(0, 0, 0.4f));
         // Removed only once he stands at the sink, so the sound is the one thing this pull lacks.
         controller->pull_sink = nullptr;
         controller->OnPull();
       },
       "no sink sound"},
      {"the sink",
       [this] {
         // Flag and pointer are set to disagree, and the end of the pull is called directly to
         // reach the step that needs the sink.
         controller->is_sink_in_hand = true;
         controller->sinktohide = nullptr;
         controller->OnSinkPullEnd();
       },
       "no sink to pull off"},
      {"the door's body and sound",
       [this] {
         engine::GameObject* bare = world.create("BareDoor");
         controller->DoorToUnlock = bare;
         controller->OnDoorUnlocked();
         // Gives the later part of the unlocking time to run, so that a second line logged there
         // would be counted too.
         seconds(3.1);
       },
       "BareDoor: the door has no body"},
      {"the partner", [this] { receiver->BentDownDone(); }, "no partner to take in hand"},
      {"the camera of the show-around",
       [this] {
         escape->cam = nullptr;
         escape->ShowLion();
       },
       "no camera to show the lion with"},
      {"the camera tutorial",
       [this] {
         escape->CameraTutorial = true;
         escape->game_object().send_message("cam_tutorial");
       },
       "no camera tutorial to start"},
      {"the axe",
       [this] {
         receiver->Axe = nullptr;
         receiver->useAxe();
       },
       "no axe in hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load();
    // Drops whatever loading has logged, so only the action's own lines are counted.
    world.log().clear();
    c.act();
    frames(1);
    EXPECT_EQ(linesWith(c.line), 1);
  }
}

TEST_F(MissingLookups, AWinWithNoHudAndATurnWithNoPivotAreSkippedWithALine) {
  load();
  for (HudScript* h : world.find_objects_of_type<HudScript>(true)) world.destroy(&h->game_object());
  if (engine::GameObject* pivot = world.find_with_tag(Constants::TAGS::CameraPivot))
    world.destroy(pivot);
  // A frame passes and the log is emptied before the messages go out, which keeps the removal
  // itself out of the count.
  frames(1);
  world.log().clear();
  escape->game_object().send_message("DelayWin");
  // With the flag off the routine would end at once and never get as far as looking for the pivot.
  escape->isWinCam = true;
  escape->start_routine(escape->WinCamera());
  frames(3);
  EXPECT_EQ(linesWith("no HUD to end the level on"), 1);
  EXPECT_EQ(linesWith("no camera pivot for the win camera"), 1);
  EXPECT_FALSE(Constants::isLevelComplete);
}

}  // namespace
}  // namespace vtest

namespace vtest {
namespace {

// --- the objectives' jail, search light, resume and guard steps ---------------------------------

class SideOperations : public ActionYardTest {};

TEST_F(SideOperations, TheJailSequenceLocksTheHeroUpAndSendsTheGuardsAway) {
  load();
  engine::GameObject* jail = world.create("JailPos");
  jail->transform().set_position({-10, 0, 15});
  engine::GameObject* jailCam = world.create("JailCam");
  jailCam->transform().set_local_position({1, 4, -3});
  escape->Level2playerJailPos = jail;
  escape->Level2JailCameraPos = jailCam;
  // The button and the bribed enemy start hidden, so their showing up later is the work of the
  // sequence.
  escape->BribeButton = world.create("BribeButton");
  escape->BribeButton->set_active(false);
  escape->BribedEnemy = world.create("BribedEnemy");
  escape->BribedEnemy->set_active(false);
  escape->game_object().send_message("OnDetailScreenContinue");
  // The list is kept, because the same guards are checked again after the sequence has switched
  // them off.
  auto guards = world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY);
  ASSERT_EQ(guards.size(), 3u);
  for (engine::GameObject* g : guards) {
    EXPECT_TRUE(g->get<AIController>()->isNeedToChase);
    EXPECT_TRUE(g->get<AIController>()->isAlert);
  }
  // The change is due 12 s after the message: nothing yet at 11.9 s, everything in place at 12.1
  // s.
  seconds(11.9);
  EXPECT_FALSE(escape->BribeButton->active_self());
  seconds(0.2);
  EXPECT_TRUE(escape->BribeButton->active_self());
  EXPECT_TRUE(escape->BribedEnemy->active_self());
  for (engine::GameObject* g : guards) EXPECT_FALSE(g->active_self());
  // The sequence moves the hero's parent, so that is the transform compared with the jail
  // position.
  EXPECT_NEAR(
      engine::distance(hero->transform().parent()->position(), jail->transform().position()), 0,
      1e-4);
  EXPECT_NEAR(engine::distance(escape->orbitCamera->transform().local_position(),
                               jailCam->transform().local_position()),
              0, 1e-4);
  EXPECT_FALSE(agent->enabled());
  // The agent is off while he is moved and must be on again about a second later.
  seconds(1.05);
  EXPECT_TRUE(agent->enabled());
}

TEST_F(SideOperations, TheSearchLightScreenPausesTheGameTwoSecondsLater) {
  load();
  escape->game_object().send_message("SearchLightFunctionality");
  // The pause falls between the looks at 1.9 s and 2.1 s. ResumeGame then lifts it, which also
  // leaves no pause behind for a later test.
  seconds(1.9);
  EXPECT_FALSE(Methods::isPaused());
  seconds(0.2);
  EXPECT_TRUE(Methods::isPaused());
  escape->game_object().send_message("ResumeGame");
  EXPECT_FALSE(Methods::isPaused());
}

TEST_F(SideOperations, GuardThresholdsChangeOnEveryGuardAndNoOtherObject) {
  load();
  // Has the same component as a guard but is given no guard tag, so it shows that the component
  // alone is not enough to be changed.
  engine::GameObject* other = world.create("NotAGuard");
  auto* brain = other->add<AIController>();
  brain->set_enabled(false);
  const float before = brain->runThreshold;
  escape->game_object().send_message("updateEnemiesThreshould", 30);
  for (engine::GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    EXPECT_FLOAT_EQ(g->get<AIController>()->runThreshold, 30);
  EXPECT_FLOAT_EQ(brain->runThreshold, before);
}

TEST_F(SideOperations, TheKillAllWatchStopsTheHeroOnceEveryGuardIsDown) {
  load();
  // The counters are set by hand to two guards down out of three, so the watch has to keep
  // waiting.
  Constants::totalEnemies = 3;
  Constants::enemieskilledinSession = 2;
  escape->game_object().send_message("level_complete_on_enemies_killed");
  seconds(1.5);
  EXPECT_FALSE(controller->JamJoystick);
  Constants::enemieskilledinSession = 3;
  // The watch is already running when the third guard falls; it gets 1.1 s to notice the new count
  // and jam the stick.
  seconds(1.1);
  EXPECT_TRUE(controller->JamJoystick);
}

}  // namespace
}  // namespace vtest
