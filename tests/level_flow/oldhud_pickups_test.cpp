// What the hero's objective component does when he walks into items, hazards
// and alarms: lasers, camera lights, the teleport, keys, gifts and the guided
// locked door. Each item is a trigger volume placed where the hero stands.
#include <gtest/gtest.h>

#include "combat/weapon_collision_check.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/oldhud_fixture.h"

namespace {

// The tests share one pattern: place an item on the hero, step a few frames, then read what
// TavrikEscape changed in the hero's health, the static Constants, the active objects and the clip
// play counts. The hero and his health come from OldHudTest.
class OldHudPickups : public vtest::OldHudTest {
 protected:
  void SetUp() override {
    OldHudTest::SetUp();
    // The chained assignment fills the total as well as the current value, so one burn of 110
    // shows as 500 - 110 = 390 and leaves him alive.
    heroHealth->health = heroHealth->totalHealth = 500;  // survives a fence
    escape = hero->add<TavrikEscape>();
    // The alarm is the long clip, 7 seconds against the siren's 3; the camera test below expects
    // isAlarmSoundPlaying to hold for that longer span.
    escape->alarm_sound = source("Alarm", "alarm", 7);
    escape->alarm_sound2 = source("Siren", "siren", 3);
    escape->alarmSound2 = engine::make_clip("laserAlarm", 1);
    escape->CollectSound = engine::make_clip("collect", 0.5f);
    holyEffect = world.create_template("HolyEffect");
    // The key and gift tests look up an object of this name in the world to see that the glow was
    // spawned.
    escape->HolyEffect = holyEffect;
    // One frame runs before any item exists, so the component is already part of the running world
    // when the first trigger arrives.
    frames(1);
  }

  engine::AudioSource* source(const char* name, const char* clip, float length) {
    auto* s = world.create(name)->add<engine::AudioSource>();
    // Off, so that a play count speaks for what the component played and not for a source starting
    // by itself.
    s->play_on_awake = false;
    s->clip = engine::make_clip(clip, length);
    return s;
  }

  // A trigger volume at the hero; its enter arrives on the next physics step.
  engine::GameObject* item(const char* tag) {
    engine::GameObject* g = world.create(tag);
    g->set_tag(tag);
    // The place is read from the hero at the moment of the call, so an item made after he has
    // moved appears at his new position.
    g->transform().set_position(hero->transform().position() + engine::Vec3{0, 0.5f, 0});
    auto* box = g->add<engine::BoxCollider>();
    box->is_trigger = true;
    return g;
  }
  void touch() { frames(3); }

  AIController* guard() {
    engine::GameObject* g = world.create("Guard");
    g->set_tag(Constants::MORLUN_TAG_ENEMY);
    auto* brain = g->add<AIController>();
    brain->set_enabled(false);  // asleep: only its values matter here
    world.create("Weapon", &g->transform())->add<WeaponCollisionCheck>();
    return brain;
  }

  // Counts go by clip name, which is why each sound in the fixture has a name of its own.
  int plays(const char* clip) { return world.service<engine::AudioSystem>().play_count(clip); }

  TavrikEscape* escape = nullptr;
  engine::GameObject* holyEffect = nullptr;
};

TEST_F(OldHudPickups, LaserWithoutTheCardHurtsAndSoundsTheAlarm) {
  item("LaserFence");
  touch();
  // One burn of 110: 500 - 110 = 390. A second burn during the three frames of touch() would show
  // here as 280.
  EXPECT_FLOAT_EQ(heroHealth->health, 390);
  EXPECT_EQ(plays("laserAlarm"), 1);
  EXPECT_EQ(plays("alarm"), 1);
  EXPECT_TRUE(escape->isAlarmSoundPlaying);
}

TEST_F(OldHudPickups, LaserCardSwitchesTheLaserOffAndItDoesNoHarm) {
  engine::GameObject* card = item("LaserCard");
  touch();
  EXPECT_TRUE(Constants::CardEquiped);
  EXPECT_FALSE(card->active_self());
  // The laser is made after the card was taken, so its enter is handled with CardEquiped already
  // true.
  engine::GameObject* laser = item("LaserFence");
  // These parts are added before the next physics step, so they are in place when the trigger
  // reaches the component.
  auto* blink = laser->add<DoneLaserBlinking>();
  auto* beam = laser->add<engine::MeshRenderer>();
  auto* glow = laser->add<engine::Light>();
  touch();
  EXPECT_FLOAT_EQ(heroHealth->health, 500);
  EXPECT_FALSE(blink->enabled());
  EXPECT_FALSE(beam->enabled());
  EXPECT_FALSE(glow->enabled());
  EXPECT_EQ(plays("alarm"), 0);
}

TEST_F(OldHudPickups, ElectricFenceHurtsEvenWithTheCard) {
  // The flag is set directly, with no card picked up, to show that this tag burns the hero
  // whatever the flag says.
  Constants::CardEquiped = true;
  item("ElectricFence");
  touch();
  EXPECT_FLOAT_EQ(heroHealth->health, 390);
}

TEST_F(OldHudPickups, CameraLightPutsEveryGuardOnTheHuntAndSoundsOneAlarmForSevenSeconds) {
  AIController* a = guard();
  AIController* b = guard();
  item("CCTVLight");
  touch();
  // Both guards must change, not just the nearest or the first one found; each guard's damage is
  // read from the weapon on its child object.
  for (AIController* brain : {a, b}) {
    EXPECT_FLOAT_EQ(brain->runThreshold, 50);
    EXPECT_TRUE(brain->isNeedToChase);
    EXPECT_FLOAT_EQ(brain->game_object().get_in_children<WeaponCollisionCheck>()->hitDamage, 5);
  }
  EXPECT_EQ(plays("siren"), 1);
  EXPECT_EQ(plays("alarm"), 1);

  seconds(3);
  // The first guard is put back to calm values, so the checks below can pass only if the second
  // light writes them again.
  a->runThreshold = 4;
  a->isNeedToChase = false;
  // The first light still overlaps the hero and has already reported its enter, so a fresh volume
  // is needed for another one.
  item("CCTVLight");
  touch();
  EXPECT_FLOAT_EQ(a->runThreshold, 50);  // set again...
  EXPECT_TRUE(a->isNeedToChase);
  EXPECT_EQ(plays("siren"), 1);  // ...but no new alarm within the seven seconds
  EXPECT_TRUE(escape->isAlarmSoundPlaying);

  // 3 + 4.1 seconds and a few frames have now passed since the first light. Had the second light
  // restarted the seven seconds, only 4.1 of them would be gone and the flag would still be set.
  seconds(4.1);
  EXPECT_FALSE(escape->isAlarmSoundPlaying);
  item("CCTVLight");
  touch();
  EXPECT_EQ(plays("siren"), 2);
}

TEST_F(OldHudPickups, TeleportDrinksFadesMovesAndGivesTheAgentBack) {
  hero->add<engine::Animator>();
  auto* agent = hero->add<engine::NavMeshAgent>();
  escape->FadeIn = world.create("FadeIn");
  escape->FadeIn->set_active(false);
  escape->finalcheckpointposition = world.create("FinalCheckpoint");
  escape->finalcheckpointposition->transform().set_position({20, 0, 5});
  engine::GameObject* potion = item("TelePortThing");
  touch();
  EXPECT_FALSE(potion->active_self());
  // The checks bracket the move: nothing has happened 1.8 seconds after the touch, and by 2.1
  // seconds the fade is on, the agent is off and the hero stands at the checkpoint.
  seconds(1.8);
  EXPECT_FALSE(escape->FadeIn->active_self());
  EXPECT_LT(engine::distance(hero->transform().position(), {0, 0, 0}), 0.1f);
  seconds(0.3);
  EXPECT_TRUE(escape->FadeIn->active_self());
  EXPECT_FALSE(agent->enabled());
  EXPECT_LT(engine::distance(hero->transform().position(), {20, 0, 5}), 0.1f);
  // The agent is still off at 2.1 + 2.8 = 4.9 seconds and back on at 5.2, so it returns about
  // three seconds after the move.
  seconds(2.8);
  EXPECT_FALSE(agent->enabled());
  seconds(0.3);
  EXPECT_TRUE(agent->enabled());
}

TEST_F(OldHudPickups, KeyOnTheKeyTutorialLevelEquipsAndShowsTheKeyButton) {
  Constants::Selected_Level = 4;
  Constants::keyTutorialLock = true;
  escape->KeyButton = world.create("KeyButton");
  escape->KeyButton->set_active(false);
  escape->keyAlertText = world.create("KeyAlert");
  engine::GameObject* key = item("Key");
  // Taken before the touch, so the expected place of the glow does not depend on what the pickup
  // does to the key.
  const engine::Vec3 at = key->transform().position();
  touch();
  EXPECT_TRUE(StopPlayerToOpenDoor::isPlayerHasKey);
  EXPECT_TRUE(Constants::isKeyEquipped);
  EXPECT_FALSE(Constants::keyTutorialLock);
  EXPECT_EQ(Constants::tutorialIncremental, 1);
  EXPECT_TRUE(Constants::KeyEquipped);
  EXPECT_FALSE(key->active_self());
  EXPECT_TRUE(escape->KeyButton->active_self());
  EXPECT_FALSE(escape->keyAlertText->active_self());
  EXPECT_EQ(plays("collect"), 1);
  // The glow where the key lay, half a unit up.
  engine::GameObject* glow = world.find("HolyEffect");
  ASSERT_NE(glow, nullptr);
  // The key lies half a unit above the hero's position, so the glow belongs a full unit above it.
  EXPECT_LT(engine::distance(glow->transform().position(), at + engine::Vec3{0, 0.5f, 0}), 1e-4f);
}

TEST_F(OldHudPickups, GiftIsCollectedWithItsGlow) {
  engine::GameObject* gift = item("gift");
  touch();
  EXPECT_FALSE(gift->active_self());
  EXPECT_EQ(plays("collect"), 1);
  EXPECT_NE(world.find("HolyEffect"), nullptr);
  // Gift and key share the sound and the glow, but a gift must not count as a key.
  EXPECT_FALSE(Constants::KeyEquipped);
}

TEST_F(OldHudPickups, LockedDoorActsOnceAndOnlyOnItsLevels) {
  auto* controller = hero->add<Controller3DExample>();
  controller->set_enabled(false);
  escape->player_controller = controller;
  escape->keyButton = world.create("DoorKeyButton");
  escape->keyButton->set_active(false);
  Constants::Selected_Level = 5;
  engine::GameObject* door = item("LockedDoor");
  touch();
  // On level 5 the door keeps its tag, the sign that it was not handled.
  EXPECT_TRUE(door->compare_tag("LockedDoor"));
  EXPECT_FALSE(escape->keyButton->active_self());
  // The ignored door is removed so that the next one is the only door volume at the hero.
  world.destroy(door);

  Constants::Selected_Level = 18;
  door = item("LockedDoor");
  touch();
  // The changed tag is what makes the door act once: a later enter no longer finds a LockedDoor.
  EXPECT_TRUE(door->compare_tag("Untagged"));  // handled once
  EXPECT_TRUE(escape->keyButton->active_self());
  EXPECT_FALSE(Constants::enableControls);
  EXPECT_EQ(controller->DoorToUnlock.get(), door);
  // Leaving it on level 18 keeps it selected; touching it again does nothing more.
  escape->keyButton->set_active(false);
  const engine::Vec3 at = door->transform().position();
  // Moving the door 30 units off ends the overlap and gives an exit; moving it back gives a
  // genuine second enter.
  door->transform().set_position(at + engine::Vec3{30, 0, 0});
  touch();
  EXPECT_EQ(controller->DoorToUnlock.get(), door) << "the exit keeps the door selected";
  door->transform().set_position(at);
  touch();
  // The button was hidden by hand above, so it would be visible again if the second enter had been
  // handled.
  EXPECT_FALSE(escape->keyButton->active_self());
  EXPECT_TRUE(door->compare_tag("Untagged"));
}

}  // namespace
