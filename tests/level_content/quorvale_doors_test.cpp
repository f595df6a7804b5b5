// The doors and props of "Quorvale"'s wings worked by the hero in the real
// levels, through the HUD buttons a player presses: level 21's key door and
// the key count, level 17's fence and the file in his hand, level 6's hammer
// door and the sliding door that waits for the card, level 19's keypad
// locker, the gem locker and the wall the hammer in his hand breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text_mesh.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/door_unlocking.h"
#include "level_content/enter_locker_code.h"
#include "level_content/fence_cut.h"
#include "level_content/locker_break.h"
#include "level_content/wallbreak.h"
#include "level_flow/begin_screen.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

using engine::Vec3;

// Plays real levels as a player would: the hero is put in place, buttons are pressed through the
// HUD, and the tests read the HUD, the doors and the shared Constants.
class Wing : public LevelSceneTest {
 protected:
  // Builds the level and begins its mission, so the play controls show.
  void begin(int level) {
    ASSERT_NE(build(level), nullptr);
    frames(2);
    hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
    ASSERT_NE(hero, nullptr);
    world.find_object_of_type<BeginScreen>()->onMissionContinuePressed();
    frames(2);
  }
  // Stands him there facing `yaw` degrees (0 is +z, 90 is +x).
  void stand(Vec3 at, float yaw = 0) {
    // The agent is off while the transform is written, so it cannot hold him to its old position,
    // and on again before the frames run. Those three frames let pickups and door volumes notice
    // him, so the callers can check straight away.
    auto* agent = hero->get<engine::NavMeshAgent>();
    agent->set_enabled(false);
    hero->transform().set_position(at);
    hero->transform().set_euler_angles({0, yaw, 0});
    agent->set_enabled(true);
    frames(3);
  }
  engine::GameObject* ui(const std::string& path) const {
    engine::Transform* t = world.find("HUDCanvas")->transform().find(path);
    return t ? &t->game_object() : nullptr;
  }
  // True only if the element and all its parents are active; a path that names nothing counts as
  // not shown.
  bool shows(const std::string& path) const {
    engine::GameObject* g = ui(path);
    return g && g->active_in_hierarchy();
  }
  void press(const std::string& button) {
    world.service<engine::InputDriver>().press_ui_button(button);
    frames(1);
  }
  // One swing of the hammer in his hand, played out.
  void swing() {
    // The wait lets the swing end before the next press, so each call is a swing of its own.
    press("HammerButton");
    seconds(1.2);
  }
  // The freeze flags of a named body: FreezeAll while a door is held, None once it swings free.
  int constraints(const char* name) {
    return world.find(name)->get<engine::Rigidbody>()->constraints;
  }
  std::string state() const { return hero->get<engine::Animator>()->current_state(0).name; }

  engine::GameObject* hero = nullptr;
};

// --- level 21: the key door -----------------------------------------------------------

TEST_F(Wing, TheKeyButtonAtTheLockSpendsOneKeyAndTheDoorSwingsFree) {
  struct Case {
    int keys;
    bool indicatorStays;
  };
  // The second play of the level in the run starts with the first one's
  // spare key and opened door forgotten.
  for (const Case& c : {Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.keys);
    begin(21);
    EXPECT_EQ(Constants::NoOfKeys, 0);
    EXPECT_FALSE(Constants::DoorOpened);
    EXPECT_FALSE(shows("HudItems/KeyIndicator"));
    engine::GameObject* key = world.find_with_tag("Key");
    ASSERT_NE(key, nullptr);
    // Standing on the key is what picks it up; no button is needed.
    stand(key->transform().position());
    EXPECT_EQ(Constants::NoOfKeys, 1) << "one key, counted once";
    ASSERT_TRUE(shows("HudItems/KeyIndicator"));
    ASSERT_TRUE(shows("HudItems/KeyButton"));
    // The count is set by hand, since the test picks up just one key.
    Constants::NoOfKeys = c.keys;

    // The first press is made where the key lies, away from the door, and must cost nothing: no
    // key spent, the button still there, the door still frozen.
    press("KeyButton");
    EXPECT_EQ(Constants::NoOfKeys, c.keys) << "away from the lock the key is kept";
    EXPECT_TRUE(shows("HudItems/KeyButton")) << "and so is its button";
    EXPECT_EQ(constraints("KeyDoor"), engine::RigidbodyConstraints::FreezeAll);

    // Inside the lock's volume, facing +x towards the door. The flag checked next is what tells
    // the key button that a lock is in reach.
    stand({108.2f, 0, 55}, 90);
    ASSERT_TRUE(Constants::InDoorCollider);
    press("KeyButton");
    EXPECT_EQ(Constants::NoOfKeys, c.keys - 1);
    EXPECT_TRUE(Constants::DoorOpened);
    EXPECT_EQ(shows("HudItems/KeyIndicator"), c.indicatorStays);
    if (c.indicatorStays) {
      EXPECT_EQ(ui("HudItems/KeyIndicator/KeyCount")->get<engine::TextMesh>()->text, "1");
    }
    EXPECT_TRUE(shows("DoorUnlockedText"));
    // The key is spent and DoorOpened set at the press, but the door itself is released 3 s later.
    // The wait ends on the frame that frees it, so the time can be held to 0.05 s.
    const double pressed = now();
    ASSERT_TRUE(
        until([&] { return constraints("KeyDoor") == engine::RigidbodyConstraints::None; }, 4));
    EXPECT_NEAR(now() - pressed, 3, 0.05);
    EXPECT_FALSE(shows("DoorUnlockedText")) << "the unlocked text shows for 2 s";
    // He is still at the lock, and in the case of two keys there is one to lose, so a repeated
    // press would show as 0.
    press("KeyButton");
    EXPECT_EQ(Constants::NoOfKeys, c.keys - 1) << "one door, one key";
    if (c.keys == 1) {
      // Back at the lock with the key spent: the lock offers the unlock
      // again, and the count stays at nothing.
      stand({106, 0, 55}, 90);
      // Stepping out to x = 106 and back makes a new entry into the volume, which raises the flag
      // again. With no key in hand the press must leave the count at 0 and not take it to -1.
      stand({108.2f, 0, 55}, 90);
      ASSERT_TRUE(Constants::InDoorCollider);
      press("KeyButton");
      EXPECT_EQ(Constants::NoOfKeys, 0);
    }
  }
}

// --- level 17: the fence and the file -------------------------------------------------

class Fence : public Wing {
 protected:
  // Every test of this class begins in level 17 with the fence already found.
  void SetUp() override {
    Wing::SetUp();
    begin(17);
    fence = world.find("Fence");
    ASSERT_NE(fence, nullptr);
  }
  engine::GameObject* fence = nullptr;
  const Vec3 before{10.25f, 0, 53};  // in its volume, the file's length from it
  const Vec3 away{6, 0, 53};
};

TEST_F(Fence, StandingInItOffersTheFileAndNeverAKeyUnlock) {
  EXPECT_TRUE(shows("HudItems/FileButton"));
  stand(before, 90);
  EXPECT_TRUE(Constants::InDoorCollider);
  // InDoorCollider is shared between the fence and the key door, so it has to be cleared on
  // leaving; otherwise a key could seem usable with no lock near.
  stand(away, 90);
  EXPECT_FALSE(Constants::InDoorCollider) << "leaving the fence takes the offer back";
  auto* unlocking = ui("HudItems/KeyIndicator")->get<DoorUnlocking>();
  // Called directly, not through the key button. Here he is away from the fence and has no key, so
  // nothing may change.
  unlocking->OpenTheDoor();
  EXPECT_EQ(Constants::NoOfKeys, 0);
  EXPECT_FALSE(Constants::DoorOpened);

  stand(before, 90);
  ASSERT_TRUE(Constants::InDoorCollider) << "stepping in again offers it again";
  // Now both the flag and a key are present, so what is left to refuse the unlock is that the
  // thing in reach is a fence. The key must not be spent.
  Constants::NoOfKeys = 1;
  unlocking->OpenTheDoor();
  EXPECT_EQ(Constants::NoOfKeys, 1) << "a fence is no lock";
  EXPECT_FALSE(Constants::DoorOpened);
}

TEST_F(Fence, TheFileInHisHandCutsItOncePerBurstAndItFallsFreeTwoSecondsOn) {
  // Tried first from where the level starts him: the file action must not begin out of reach of
  // the fence.
  press("FileButton");
  EXPECT_NE(state(), "FileTool") << "away from the fence the file stays away";

  stand(before, 90);
  press("FileButton");
  EXPECT_EQ(state(), "FileTool");
  // The cut is counted when the file meets the fence, some way into the action and not at the
  // press, so the test waits for the number to drop.
  ASSERT_TRUE(until([] { return Constants::FileCutRemains == 2; }, 1.5));
  // The moment of the cut; the fence must come free 2 s after this, not after the press.
  const double cut = now();
  engine::Transform* file = hero->transform().find("Hand/File");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->game_object().active_self()) << "the file is out for the cut";
  EXPECT_EQ(file->game_object().tag(), "File");
  // He rocks back and into the fence again with the file still out.
  stand(before - Vec3{0.6f, 0, 0}, 90);
  stand(before, 90);
  EXPECT_EQ(Constants::FileCutRemains, 2) << "a second contact within 2 s counts nothing";
  // One cut is counted but the fence is still held, which separates the counting of a cut from the
  // release that follows it.
  EXPECT_EQ(constraints("Fence"), engine::RigidbodyConstraints::FreezeAll);
  ASSERT_TRUE(
      until([&] { return constraints("Fence") == engine::RigidbodyConstraints::None; }, 2.5));
  EXPECT_NEAR(now() - cut, 2, 0.1);
  // The file must be put away again before the next press is tried.
  ASSERT_TRUE(until([&] { return !file->game_object().active_self(); }, 2));

  // With the count forced to 0 and a second for the last action to end, a FileTool state after the
  // press could only come from a new action. The count must also not go below 0.
  Constants::FileCutRemains = 0;
  seconds(1);
  press("FileButton");
  EXPECT_NE(state(), "FileTool") << "no cuts left, no file";
  EXPECT_EQ(Constants::FileCutRemains, 0);
}

// --- level 6: the hammer door and the card door ----------------------------------------

TEST_F(Wing, TheHammerInHisHandCracksTheGlassDoorTwiceAndBreaksItOnTheThirdSwing) {
  begin(6);
  EXPECT_FALSE(shows("HudItems/HammerButton"));
  engine::GameObject* pickup = world.find_with_tag(Constants::MORLUN_TAG_HAMMER_Prop);
  ASSERT_NE(pickup, nullptr);
  // The button is missing until he has stood on the hammer, then it shows.
  stand(pickup->transform().position());
  ASSERT_TRUE(shows("HudItems/HammerButton"));
  EXPECT_EQ(ui("HudItems/HammerButton")->tag(), "hammerBtn");

  engine::GameObject* door = world.find("GlassDoor");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->tag(), "GlassDoor");
  auto* breaker = door->get<DoorBreakwithHammerhit>();
  // The cracks are children of the door. Their pointers stay good to the end because the broken
  // door is switched off and not destroyed.
  engine::GameObject* crack1 = &door->transform().find("Crack1")->game_object();
  engine::GameObject* crack2 = &door->transform().find("Crack2")->game_object();
  struct Hit {
    bool crack1, crack2, whole;
  };
  // The first swing shows one crack, the second shows both, and the third switches the door off.
  // The cracks still read true in the last row because active_self is their own flag, whatever the
  // state of their parent.
  const Hit hits[] = {{true, false, true}, {true, true, true}, {true, true, false}};
  stand({129, 0, 10.2f}, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    swing();
    // The hammer may touch the glass over several frames of a swing, yet the count goes up by one.
    EXPECT_EQ(breaker->Count, i + 1) << "one hit a swing";
    EXPECT_EQ(crack1->active_self(), hits[i].crack1);
    EXPECT_EQ(crack2->active_self(), hits[i].crack2);
    EXPECT_EQ(door->active_self(), hits[i].whole);
  }
  EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);
  // The door is inactive by now, so a fourth swing from the same spot must leave the count at 3.
  swing();
  EXPECT_EQ(breaker->Count, 3) << "what is gone counts no more";
}

TEST_F(Wing, TheCardDoorStaysShutForAGuardUntilTheHeroHasTheCard) {
  begin(6);
  engine::GameObject* door = world.find("CardDoor");
  ASSERT_NE(door, nullptr);
  // The closed position, read before anyone is near; opening slides the door by -1 along its local
  // z.
  const float shut = door->transform().local_position().z;
  // A tagged capsule is enough to stand for a guard at the door, centred at height 1 so that it
  // rises from the floor.
  engine::GameObject* guard = make("Guard");
  guard->set_tag("EnemyTank");
  auto* body = guard->add<engine::CapsuleCollider>();
  body->radius = 0.3f;
  body->center = {0, 1, 0};
  guard->transform().set_position({131, 0, 17});
  seconds(1.5);
  EXPECT_NEAR(door->transform().local_position().z, shut, 1e-3) << "no card, no way through";

  engine::GameObject* card = world.find_with_tag("LaserCard");
  ASSERT_NE(card, nullptr);
  // The guard has not moved since the first check, so having the card is the one thing that
  // changes, and the door must open without him stepping in afresh.
  stand(card->transform().position());
  ASSERT_TRUE(Constants::CardEquiped);
  seconds(1.5);
  EXPECT_NEAR(door->transform().local_position().z, shut - 1, 1e-3) << "the guard opens it now";
}

// --- level 19: the keypad locker, the gem locker and the wall ---------------------------

class Armoury : public Wing {
 protected:
  void SetUp() override {
    Wing::SetUp();
    begin(19);
    pad = world.find_object_of_type<EnterLockerCode>();
    ASSERT_NE(pad, nullptr);
  }
  std::string digits() {
    std::string s;
    for (int i = 0; i < 4; ++i)
      s += ui("KeypadPanel/Digits/Digit" + std::to_string(i))->get<engine::TextMesh>()->text;
    return s;
  }
  // Presses the keypad's own buttons, one frame each: "9402" becomes Pad9, Pad4, Pad0 and Pad2.
  void type(const std::string& code) {
    for (char d : code) press("Pad" + std::string(1, d));
  }
  const Vec3 atKeypad{52.2f, 0, 52};
  EnterLockerCode* pad = nullptr;
};

TEST_F(Armoury, TheCodeOnTheWallOpensTheLockerAfterAClosedAndAWrongEntry) {
  bool written = false;
  // Looks for the whole code in a single label. The keypad cannot match by chance, as its row is
  // split over four labels.
  for (engine::TextMesh* t : world.find_objects_of_type<engine::TextMesh>())
    written = written || t->text == "9402";
  EXPECT_TRUE(written) << "the code is on a wall";
  EXPECT_FALSE(shows("KeypadPanel"));
  stand(atKeypad, 270);
  ASSERT_TRUE(shows("KeypadPanel")) << "the keypad comes up before the locker";
  type("12");
  // Places not yet typed read 0, so "12" shows as "1200".
  EXPECT_EQ(digits(), "1200");
  // Closing hides the panel and also wipes the digits, so a half-typed code is not carried into
  // the next visit.
  press("CloseKey");
  EXPECT_FALSE(shows("KeypadPanel"));
  EXPECT_EQ(digits(), "0000");

  // A closed panel returns on a new entry, so he has to leave the volume and step in again.
  stand(atKeypad + Vec3{2, 0, 0}, 270);
  stand(atKeypad, 270);
  ASSERT_TRUE(shows("KeypadPanel"));
  type("1111");
  int hidden = 0;
  bool wasShown = true;
  ASSERT_TRUE(until(
      [&] {
        const bool on = ui("KeypadPanel/Digits")->active_self();
        // Only a change from shown to hidden counts, so a row dark for several frames is one
        // blink. The wait ends when the tries read 2.
        if (wasShown && !on) ++hidden;
        wasShown = on;
        return ui("KeypadPanel/Tries")->get<engine::TextMesh>()->text == "2";
      },
      4));
  EXPECT_EQ(hidden, 5) << "the row blinks five times";
  EXPECT_EQ(digits(), "0000");
  // A wrong code must leave the door frozen; the right one below frees it.
  EXPECT_EQ(constraints("KeypadLockerDoor"), engine::RigidbodyConstraints::FreezeAll);

  type("9402");
  EXPECT_FALSE(shows("KeypadPanel"));
  EXPECT_EQ(constraints("KeypadLockerDoor"), engine::RigidbodyConstraints::None);
  // The panel and its buttons are hidden by now, so the digit goes straight to the keypad.
  pad->EnterCode("5");
  EXPECT_EQ(pad->enterNum, 4) << "a digit after the right code changes nothing";
  EXPECT_EQ(digits(), "9402");
  stand(atKeypad + Vec3{2, 0, 0}, 270);
  stand(atKeypad, 270);
  EXPECT_FALSE(shows("KeypadPanel")) << "an open locker wants no code";
}

TEST_F(Armoury, TheHammerSpillsTheGemsAndFellsTheWallOnTheContactAfterTheirStrength) {
  engine::GameObject* pickup = world.find_with_tag(Constants::MORLUN_TAG_HAMMER_Prop);
  ASSERT_NE(pickup, nullptr);
  stand(pickup->transform().position());
  ASSERT_TRUE(shows("HudItems/HammerButton"));

  struct Prop {
    const char* name;
    Vec3 before;
    float yaw;
    int strength;
  };
  // The strengths are the number of knocks each prop takes: 5 for the locker, 3 for the wall. Each
  // has its own spot and facing, 0 for +z and 90 for +x.
  const Prop props[] = {{"GemLocker", {54.5f, 0, 57.4f}, 0, 5},
                        {"BreakWall", {56.1f, 0, 55}, 90, 3}};
  for (const Prop& p : props) {
    SCOPED_TRACE(p.name);
    engine::GameObject* prop = world.find(p.name);
    ASSERT_NE(prop, nullptr);
    // Each prop carries one of the two scripts, so one pointer is null, and the helpers below pick
    // the script by testing locker.
    auto* locker = prop->get<LockerBreak>();
    auto* wall = prop->get<Wallbreak>();
    auto left = [&] { return locker ? locker->Locker_Strenght : wall->Wall_Strenght; };
    auto broken = [&] { return locker ? locker->broken() : wall->broken(); };
    // Two knocks beyond the strength, 7 for the locker and 5 for the wall, to show that the
    // strength stops at 0 and the break happens once. For the locker, knock 4 leaves 1, knock 5
    // leaves 0 and knock 6 still leaves 0.
    for (int knock = 1; knock <= p.strength + 2; ++knock) {
      SCOPED_TRACE(knock);
      // A knock throws him back a little; he steps in again for the next.
      stand(p.before, p.yaw);
      swing();
      EXPECT_FLOAT_EQ(left(), static_cast<float>(std::max(p.strength - knock, 0)));
      // The contact after the last knock brings it down, whatever touches it
      // (his own shoulder as the knock throws him back will do).
      if (knock < p.strength) {
        // When knock equals the strength neither branch applies: that prop may or may not have had
        // its further contact yet, so either state is accepted.
        EXPECT_FALSE(broken());
      } else if (knock > p.strength) {
        EXPECT_TRUE(broken());
      }
    }
    if (locker) {
      EXPECT_EQ(tagged("Gems").size(), 1u) << "the gems come once";
    } else {
      EXPECT_FALSE(prop->get<engine::Rigidbody>()->is_kinematic) << "the wall falls";
    }
  }
}

}  // namespace
}  // namespace vtest
