// The doors of the escape levels walked through "DoorYard": the key lock and
// the key indicator's unlock, the fence that offers the file only while the
// hero stands in it, cuts counted once per burst of file contacts, hammer
// doors that crack and break, the door shot open on its level, the sliding
// door that waits for the card on the card level, and the door guards push.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/scenes/door_yard.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text_mesh.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/door_open.h"
#include "level_content/door_unlock.h"
#include "level_content/door_unlocking.h"
#include "level_content/fence_cut.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/sliding_door.h"
#include "level_content/start_key_blinking.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/key_blinking.h"
#include "player/controller_3d_example.h"
#include "tests/core/core_fixture.h"

namespace vtest {
namespace {

using Layout = content::DoorYardLayout;
using engine::Vec3;

// Sends the hero, or small colliders moved by hand, into the named doors of one yard scene and
// reads what the doors do. The result shows in rigidbody constraints, where FreezeAll is a door
// held shut and None a freed one, and in hinges, colliders and animator flags. Keys, cuts, the
// card and the lock flags are static values shared with the game code, so each test sets the ones
// it depends on. load() must run before the cached pointers are used, and heroTo() and touch() run
// a few frames so that contacts are noticed.
class DoorYard : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    load(1);
  }
  // Runs in SetUp for level 1 and again in tests that need another level. The level is set before
  // the scene is loaded because some doors behave by level. The pointers are looked up afresh each
  // time, as they belong to the scene just built. A failed ASSERT here leaves only this helper,
  // and the test goes on.
  void load(int level) {
    Constants::Selected_Level = level;
    content::register_scenes(world);
    world.load_scene(content::kDoorYardSceneName);
    frames(2);
    hero = world.find_with_tag("Fireman");
    ASSERT_NE(hero, nullptr);
    controller = hero->get<Controller3DExample>();
    // With the agent off, navigation does not interfere with the positions the tests give the
    // hero.
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    for (const char* name : Layout::kDoors) doors[name] = world.find(name);
    indicator = world.find("KeyIndicator");
    unlockedText = &world.find("HUDCanvas")->transform().find("DoorUnlockedText")->game_object();
    ASSERT_NE(indicator, nullptr);
  }
  // Turns a door's name into its index in kDoors, which Layout::door needs to give a position. An
  // unknown name fails the test but still returns 0, so the run goes on with the first door.
  int at(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(std::size(Layout::kDoors)); ++i)
      if (name == Layout::kDoors[i]) return i;
    ADD_FAILURE() << name;
    return 0;
  }
  // Half a metre before the door, inside its volume.
  Vec3 before(const std::string& name) const { return Layout::door(at(name)) + Vec3{0, 0, -0.7f}; }
  // Jumps straight there, then runs three frames so that entering or leaving a door's volume has
  // been handled when the caller looks.
  void heroTo(Vec3 p) {
    hero->transform().set_position(p);
    frames(3);
  }
  // A tool or round: a small kinematic box with the tag, moved by hand.
  engine::GameObject* tool(const std::string& tag, bool trigger = false) {
    engine::GameObject* g = make(tag + "Tool");
    g->set_tag(tag);
    auto* box = g->add<engine::BoxCollider>();
    box->size = {0.2f, 0.2f, 0.2f};
    box->is_trigger = trigger;
    g->add<engine::Rigidbody>()->is_kinematic = true;
    // Parked ten units back, at the same spot touch() returns it to.
    g->transform().set_position({0, 1, -10});
    return g;
  }
  // Into the door's leaf, or only into the volume before it.
  void touch(engine::GameObject& t, const std::string& door, float ahead = 0) {
    t.transform().set_position(Layout::door(at(door)) + Vec3{0, 1.1f, -ahead});
    // Three frames in contact and three away make each call one complete contact, so two calls in
    // a row are two separate ones. A positive ahead stops the tool that far before the leaf, on
    // the side the hero comes from.
    frames(3);
    t.transform().set_position({0, 1, -10});
    frames(3);
  }
  int constraints(const std::string& door) {
    // at() on the map throws for an unknown name, where [] would quietly add a null door.
    return doors.at(door)->get<engine::Rigidbody>()->constraints;
  }
  std::string keysShown() const {
    return indicator->transform().find("KeyCount")->game_object().get<engine::TextMesh>()->text;
  }

  engine::GameObject* hero = nullptr;
  Controller3DExample* controller = nullptr;
  engine::GameObject* indicator = nullptr;
  engine::GameObject* unlockedText = nullptr;
  std::map<std::string, engine::GameObject*> doors;
};

TEST_F(DoorYard, TheUnlockSpendsAKeyAtTheLockAndHidesTheIndicatorWithTheLast) {
  struct Case {
    int keys;
    bool indicatorStays;
    const char* left;
  };
  for (const Case& c : {Case{2, true, "1"}, Case{1, false, "0"}}) {
    SCOPED_TRACE(c.keys);
    // Undoes what the first round leaves behind, such as the opened flag, so both rounds start
    // alike.
    indicator->set_active(true);
    Constants::DoorOpened = false;
    Constants::KeyEquipped = true;
    Constants::NoOfKeys = c.keys;
    frames(1);
    EXPECT_EQ(keysShown(), std::to_string(c.keys));
    heroTo(before("KeyDoor"));
    EXPECT_TRUE(Constants::InDoorCollider);
    EXPECT_EQ(controller->DoorToUnlock.get(), doors["KeyDoor"]);

    // Called directly on the component, so the test depends on the lock's state and not on the
    // indicator's button.
    indicator->get<DoorUnlocking>()->OpenTheDoor();
    EXPECT_EQ(Constants::NoOfKeys, c.keys - 1);
    EXPECT_TRUE(Constants::DoorOpened);
    EXPECT_FALSE(Constants::InDoorCollider);
    EXPECT_EQ(indicator->active_self(), c.indicatorStays);
    if (c.indicatorStays) {
      frames(1);
      EXPECT_EQ(keysShown(), c.left);
    }
    EXPECT_TRUE(unlockedText->active_self());
    // Just past the 2 s for which the text is shown.
    seconds(2.1);
    EXPECT_FALSE(unlockedText->active_self()) << "the unlocked text shows for 2 s";

    // The first unlock cleared InDoorCollider, so this call does nothing. In the first round a key
    // is still left, which shows that it is the stay and not a lack of keys that stops it.
    indicator->get<DoorUnlocking>()->OpenTheDoor();
    EXPECT_EQ(Constants::NoOfKeys, c.keys - 1) << "one unlock per stay at the lock";
    heroTo({0, 0, 0});
    EXPECT_EQ(controller->DoorToUnlock.get(), nullptr) << "leaving takes the door back";
  }
}

TEST_F(DoorYard, TheHerosUnlockFreesTheKeyDoorThreeSecondsLater) {
  Constants::KeyEquipped = true;
  Constants::NoOfKeys = 1;
  heroTo(before("KeyDoor"));
  // This is the hero's side of the unlock; the key count is not what is checked here, only the
  // door's release.
  controller->OnDoorUnlocked();
  // 2.9 s and then 0.2 s more straddle the 3 s delay: frozen just before, free just after.
  seconds(2.9);
  EXPECT_EQ(constraints("KeyDoor"), engine::RigidbodyConstraints::FreezeAll);
  seconds(0.2);
  EXPECT_EQ(constraints("KeyDoor"), engine::RigidbodyConstraints::None);
}

TEST_F(DoorYard, AFenceOffersTheFileOnlyWhileTheHeroStandsInIt) {
  Constants::NoOfKeys = 0;
  heroTo(before("Fence"));
  EXPECT_TRUE(Constants::InDoorCollider);
  EXPECT_TRUE(doors["Fence"]->get<FenceCut>()->is_PlayerCollide);
  heroTo({0, 0, 0});
  EXPECT_FALSE(Constants::InDoorCollider) << "leaving the fence takes the offer back";
  EXPECT_FALSE(doors["Fence"]->get<FenceCut>()->is_PlayerCollide);
  // Without a key and away from any door the count must stay at 0 and not fall to -1.
  indicator->get<DoorUnlocking>()->OpenTheDoor();
  EXPECT_EQ(Constants::NoOfKeys, 0);
  EXPECT_FALSE(Constants::DoorOpened);

  // Standing in the fence with a key still spends none: a fence is no lock.
  heroTo(before("Fence"));
  // Now both the flag and a key are there, so the refusal can only come from this being a fence.
  Constants::NoOfKeys = 1;
  ASSERT_TRUE(Constants::InDoorCollider);
  indicator->get<DoorUnlocking>()->OpenTheDoor();
  EXPECT_EQ(Constants::NoOfKeys, 1);
  EXPECT_FALSE(Constants::DoorOpened);
  // Stepping out clears InDoorCollider, which is static and was still set by the fence.
  heroTo({0, 0, 0});
}

TEST_F(DoorYard, FileContactsCountOneCutPerTwoSecondsAndFreeWhatTheyCut) {
  struct Case {
    const char* door;
    int freedAfterReset;  // the constraints 2 s after the first cut
    bool hingeGoes;
  };
  const Case cases[] = {{"Fence", engine::RigidbodyConstraints::None, false},
                        {"CutDoor", engine::RigidbodyConstraints::None, true}};
  engine::GameObject* file = tool(Constants::MORLUN_TAG_File);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    // Both doors start from 3, and the count then runs 2, 2, 1 over the three contacts.
    Constants::FileCutRemains = 3;
    // The second door's first contact comes right after the fence's last cut and still counts, so
    // the pause of 2 s belongs to each door and not to the file.
    touch(*file, c.door);
    EXPECT_EQ(Constants::FileCutRemains, 2);
    // Only a few frames have passed since the first contact, far less than 2 s.
    touch(*file, c.door);
    EXPECT_EQ(Constants::FileCutRemains, 2) << "a second contact within 2 s counts nothing";
    if (c.hingeGoes) {
      // The hinge is already gone here, before the 2 s are over, while the constraints are checked
      // only after them.
      EXPECT_EQ(doors[c.door]->get<engine::HingeJoint>(), nullptr);
    }
    seconds(2.1);
    EXPECT_EQ(constraints(c.door), c.freedAfterReset);
    touch(*file, c.door);
    EXPECT_EQ(Constants::FileCutRemains, 1) << "after the reset a contact counts again";
  }
  Constants::FileCutRemains = 0;
  // More than 2 s have passed since the fence's last cut, as the second round alone waited 2.1 s.
  // This contact is thus one that would count if there were cuts left.
  touch(*file, "Fence");
  EXPECT_EQ(Constants::FileCutRemains, 0) << "never below nothing";
}

TEST_F(DoorYard, HammerDoorsCrackAndBreakOnTheirLastHit) {
  // The hammer is a trigger, unlike the file, and it stops 0.45 before the leaf, so it meets the
  // volume in front of the door.
  engine::GameObject* hammer = tool(Constants::MORLUN_TAG_HAMMER_Prop, true);
  engine::GameObject* glass = doors["GlassDoor"];
  engine::GameObject* crack1 = &glass->transform().find("Crack1")->game_object();
  engine::GameObject* crack2 = &glass->transform().find("Crack2")->game_object();
  struct Step {
    bool crack1, crack2, whole;
  };
  // One row for each hit: the first crack, then the second, then the pane itself goes. The cracks
  // stay true in the last row because active_self reads their own flag and not their parent's.
  const Step steps[] = {{true, false, true}, {true, true, true}, {true, true, false}};
  for (const Step& s : steps) {
    touch(*hammer, "GlassDoor", 0.45f);
    EXPECT_EQ(crack1->active_self(), s.crack1);
    EXPECT_EQ(crack2->active_self(), s.crack2);
    EXPECT_EQ(glass->active_self(), s.whole);
  }
  EXPECT_EQ(constraints("GlassDoor"), engine::RigidbodyConstraints::None);

  engine::GameObject* wood = doors["WoodenDoor"];
  for (int hit = 1; hit <= Layout::kHammerHits; ++hit) {
    touch(*hammer, "WoodenDoor", 0.45f);
    // Compared after each hit, so opening too early fails just as not opening at all does.
    EXPECT_EQ(wood->get<engine::Animator>()->get_bool("OpenDoor"), hit == Layout::kHammerHits);
  }
  EXPECT_EQ(constraints("WoodenDoor"), engine::RigidbodyConstraints::None);
  // Only the trigger box is switched off; the solid box of the leaf stays enabled.
  for (engine::BoxCollider* box : wood->get_all<engine::BoxCollider>())
    EXPECT_EQ(box->enabled(), !box->is_trigger) << "the broken door's volume is off";
  EXPECT_EQ(wood->get<DoorBreakwithHammerhit>()->Count, Layout::kHammerHits);
}

TEST_F(DoorYard, TheGunDoorSwingsAtItsFirstRoundOnItsLevelOnly) {
  for (int level : {Layout::kGunDoorLevel, Layout::kGunDoorLevel + 1}) {
    SCOPED_TRACE(level);
    // Static, so it outlives the reload and has to be cleared before each round.
    StopPlayerToOpenDoor::isPlayerShoot = false;
    load(level);
    const bool own = level == Layout::kGunDoorLevel;
    EXPECT_EQ(constraints("GunDoor"),
              own ? engine::RigidbodyConstraints::FreezeAll : engine::RigidbodyConstraints::None);
    // Set by hand so that a release can be seen: the round clears it on the door's own level and
    // leaves it set on the other.
    controller->JamJoystick = true;
    // Made after load(), so that it belongs to the scene just built.
    engine::GameObject* round = tool("Bullets");
    touch(*round, "GunDoor");
    EXPECT_EQ(StopPlayerToOpenDoor::isPlayerShoot, own);
    EXPECT_EQ(controller->JamJoystick, !own);
    // Free in both rounds, but on the other level it was so before the round touched it.
    EXPECT_EQ(constraints("GunDoor"), engine::RigidbodyConstraints::None);
  }
}

TEST_F(DoorYard, TheSlidingDoorOpensForHeroAndGuardsButWaitsForTheCardOnTheCardLevel) {
  struct Case {
    int level;
    bool card;
    bool opens;
  };
  // Level 6 asks for the card, so it is tried without and with it; level 5 opens without one.
  const Case cases[] = {{6, false, false}, {6, true, true}, {5, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.card ? " with the card" : ""));
    load(c.level);
    Constants::CardEquiped = c.card;
    engine::GameObject* door = doors["SlidingDoor"];
    // Taken before anyone comes near; an open door stands 1 lower in z than this.
    const float shut = door->transform().local_position().z;
    engine::GameObject* guard = make("Guard");
    guard->set_tag("EnemyTank");
    auto* body = guard->add<engine::CapsuleCollider>();
    body->radius = 0.3f;
    body->center = {0, 1, 0};
    // A further half unit out than before(), so 1.2 in front of the door.
    guard->transform().set_position(before("SlidingDoor") + Vec3{0, 0, -0.5f});
    seconds(1.5);
    EXPECT_NEAR(door->transform().local_position().z, c.opens ? shut - 1 : shut, 1e-3);
    // What follows is about closing, which needs a door that has opened.
    if (!c.opens) continue;
    EXPECT_TRUE(door->get<SlidingDoor>()->isAlreadyEntered);
    guard->transform().set_position({0, 0, -20});
    seconds(1.5);
    EXPECT_NEAR(door->transform().local_position().z, shut - 1, 1e-3) << "only the hero closes it";
    heroTo(before("SlidingDoor") + Vec3{0, 0, -0.5f});
    // The hero has to have been in the volume before his leaving can close the door, hence the two
    // moves in a row.
    heroTo({0, 0, 0});
    seconds(1.2);
    EXPECT_NEAR(door->transform().local_position().z, shut, 1e-3);
    EXPECT_TRUE(door->get<SlidingDoor>()->canopen);
  }
}

TEST_F(DoorYard, AGuardPushesTheSwingDoorOpenTheHeroDoesNot) {
  // A tool with the hero's tag stands in for him, so the two contacts are made in the same way and
  // differ only in their tags.
  engine::GameObject* walker = tool("Fireman");
  touch(*walker, "SwingDoor");
  EXPECT_EQ(constraints("SwingDoor"), engine::RigidbodyConstraints::FreezeAll);
  engine::GameObject* guard = tool("EnemyTank");
  touch(*guard, "SwingDoor");
  EXPECT_EQ(constraints("SwingDoor"), engine::RigidbodyConstraints::None);
}

}  // namespace
}  // namespace vtest

namespace vtest {
namespace {

TEST_F(DoorYard, AListedDoorFreezesOnItsLevelsAndOpensItsVolumeOnTheOthers) {
  struct Case {
    std::vector<int> levels;
    bool frozen;
    bool volumeOn;
  };
  // SetUp has chosen level 1. A list of 1 freezes the door and keeps its volume on, a list of 3
  // leaves it free with the volume off, and a list of 1 and 7 freezes it but still turns the
  // volume off.
  const Case cases[] = {{{1}, true, true}, {{3}, false, false}, {{1, 7}, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels.size());
    engine::GameObject* door = make("KeptDoor");
    door->add<engine::BoxCollider>();
    // The second box is the door's volume; the first stays solid.
    auto* volume = door->add<engine::BoxCollider>();
    volume->is_trigger = true;
    // Without gravity the door stays where it is during the time it is not yet frozen.
    door->add<engine::Rigidbody>()->use_gravity = false;
    door->add<DoorUnlock>()->levels = c.levels;
    // The door acts about 1 s after its start: still free at 0.9 s, settled at 1.1 s.
    seconds(0.9);
    EXPECT_EQ(door->get<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);
    seconds(0.2);
    EXPECT_EQ(
        door->get<engine::Rigidbody>()->constraints == engine::RigidbodyConstraints::FreezeAll,
        c.frozen);
    EXPECT_EQ(volume->enabled(), c.volumeOn);
  }
}

TEST_F(DoorYard, ACinematicTurnsTheLeafToItsAngleUnlessLocked) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    engine::GameObject* leaf = make("CellDoor");
    auto* turner = leaf->add<DoorOpen>();
    // Despite its name, true lets the door turn and false keeps it locked.
    turner->lockBool = !locked;
    frames(1);
    // Calls the method by name, with the angle passed as a Value.
    turner->call("OpenDoor", engine::Value(90.0f));
    // Long enough for the turn to end, so the angle read below is the final one.
    seconds(8);
    const float yaw = leaf->transform().euler_angles().y;
    if (locked)
      EXPECT_NEAR(yaw, 0, 1e-3);
    else
      EXPECT_NEAR(yaw, 90, 1.01f);
    EXPECT_TRUE(turner->lerpCoBool) << "ready for the next opening";
  }
}

TEST_F(DoorYard, NearingADoorBlinksItsButtonOnlyWhileTheButtonShows) {
  engine::GameObject* spot = make("BlinkSpot");
  spot->set_layer(10);
  auto* box = spot->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 2, 2};
  // Ten units from the origin, so the hero is out of the volume when he returns there.
  spot->transform().set_position({-10, 1, 0});
  spot->add<StartKeyBlinking>()->is_hammer = true;
  // A hammer button whose own pulse is off, so only the blink scales it.
  engine::GameObject* button = make("HammerBlinkButton");
  button->set_tag("hammerBtn");
  auto* blink = button->add<KeyBlinking>();
  blink->X = blink->Y = blink->Z = 1.3f;
  blink->set_enabled(false);
  button->set_active(false);
  frames(1);
  // The scale before any blink, which both checks compare with.
  const Vec3 rest = button->transform().local_scale();
  heroTo({-10, 0, 0});
  seconds(0.3);
  EXPECT_EQ(button->transform().local_scale(), rest) << "a hidden button does not blink";
  // The hero leaves before the button is shown, so that his return is a fresh entry with the
  // button visible.
  heroTo({0, 0, 0});
  button->set_active(true);
  heroTo({-10, 0, 0});
  seconds(0.3);
  // Only larger and not an exact size, as the blink may be anywhere in its course at this moment.
  EXPECT_GT(button->transform().local_scale().x, rest.x);
}

}  // namespace
}  // namespace vtest
