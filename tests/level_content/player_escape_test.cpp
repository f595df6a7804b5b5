// The hero's escape trigger handler walked through "EscapeYard": tools and
// their icons, the message panel that pauses the game until continue, hints,
// the computer room, the first checkpoint's one-time tool messages, alarms,
// fences, sniper lights, the escape checkpoint and the sliding door; then the
// cinematic variant, and the Quorvale hero where it stands beside the
// objectives handler.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "content/scenes.h"
#include "content/scenes/escape_yard.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/interior_on_off.h"
#include "level_content/player_escape.h"
#include "level_content/player_escape_cinematic.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"
#include "tests/level_flow/levels_fixture.h"

namespace vtest {
namespace {

using Layout = content::EscapeYardLayout;

// The fixture loads the yard once per test and moves the hero by jumps between trigger spots.
// Tests compare counters, sounds and effects before and after a jump, and the map keeps hold of
// triggers after they have been put away. The pointers belong to the world.
class EscapeYard : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
    world.load_scene(content::kEscapeYardSceneName);
    frames(2);
    hero = world.find_with_tag("Fireman");
    // A fatal failure during SetUp makes the test framework skip the test body, so no test runs on
    // with a null hero.
    ASSERT_NE(hero, nullptr);
    escape = hero->get<PlayerEscape>();
    ASSERT_NE(escape, nullptr);
    health = hero->get<HealthController>();
    // Found while active: a put-away object is no longer found by name.
    for (const char* kind : Layout::kTriggers) objects[kind] = world.find(kind);
    // These two are not in kTriggers, so they are looked up separately, though object() serves
    // them in the same way.
    objects["ComputerLight"] = world.find("ComputerLight");
    objects["SlidingDoor"] = world.find("SlidingDoor");
  }

  // An unknown kind records a failure and returns 0, which keeps Layout::spot() within its range.
  int index(const std::string& kind) const {
    for (int i = 0; i < static_cast<int>(std::size(Layout::kTriggers)); ++i)
      if (kind == Layout::kTriggers[i]) return i;
    ADD_FAILURE() << "no trigger " << kind;
    return 0;
  }
  // Steps the hero into a trigger, and out again to the start when asked.
  void enter(const std::string& kind) {
    // He lands directly on the spot, so triggers between the two points are not touched. Three
    // frames pass before the caller checks what the contact did.
    hero->transform().set_position(Layout::spot(index(kind)));
    frames(3);
  }
  // Going back to the start ends the contact. Without it a second enter() of the same trigger
  // would be no new entry.
  void leave() {
    hero->transform().set_position({0, 0, 0});
    frames(3);
  }
  // at() throws for a name that was never stored, where operator[] would quietly add a null
  // pointer.
  engine::GameObject* object(const std::string& name) const { return objects.at(name); }
  bool shown(const std::string& name) const {
    // The search goes through the canvas's transform because icons are often inactive, and a
    // search of the world by name would miss them. A child that does not exist also counts as not
    // shown.
    engine::Transform* t = world.find("HUDCanvas")->transform().find(name);
    return t && t->game_object().active_self();
  }
  std::string message() const { return escape->EquipedText->text; }
  // A height of 0 means the panel has slid in, and close to 1200 means it is out. The panel must
  // exist, as the result of the search is used unchecked.
  float panelY(const char* panel) const {
    return world.find("HUDCanvas")->transform().find(panel)->local_position().y;
  }
  int played(const std::string& clip) {
    return world.service<engine::AudioSystem>().play_count(clip);
  }
  // Effects are counted among the root objects by name. Earlier ones may still be there, so tests
  // that make several compare with a count taken beforehand.
  int effects() const {
    int n = 0;
    for (engine::GameObject* o : world.root_objects()) n += o->name() == "HolyEffect" ? 1 : 0;
    return n;
  }
  std::vector<AIController*> brains() { return world.find_objects_of_type<AIController>(true); }

  engine::GameObject* hero = nullptr;
  PlayerEscape* escape = nullptr;
  HealthController* health = nullptr;
  std::map<std::string, engine::GameObject*> objects;
};

TEST_F(EscapeYard, ToolsAreCountedTheirIconsShownAndTheObjectsPutAway) {
  struct Case {
    const char* trigger;
    const char* icon;
    // A pointer to the counter lets one loop body serve three different statics and compare each
    // with its own earlier value.
    int* count;
  };
  const Case cases[] = {{"Key", "KeyIcon", &Constants::NoOfKeys},
                        {"TimeBomb", "GernadeIcon", &Constants::NoOfTimeBombs},
                        {"GasCylinder", "GasCylinderIcon", &Constants::NoOfGasCylinders}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    const int before = *c.count;
    const int effectsBefore = effects();
    const int sounds = played("Collect");
    EXPECT_FALSE(shown(c.icon));
    enter(c.trigger);
    EXPECT_EQ(*c.count, before + 1);
    EXPECT_TRUE(shown(c.icon));
    EXPECT_FALSE(object(c.trigger)->active_self());
    EXPECT_EQ(effects(), effectsBefore + 1);
    EXPECT_EQ(played("Collect"), sounds + 1);
    leave();
    // The hero comes back to the same spot, but the object there is inactive, so the count must
    // stay where it was.
    enter(c.trigger);
    EXPECT_EQ(*c.count, before + 1) << "a put-away tool is not counted again";
  }
  EXPECT_FALSE(Methods::isPausedVar) << "tools other than the card show no message";
}

TEST_F(EscapeYard, TheCardsMessagePausesTheGameASecondLaterUntilContinue) {
  enter("LaserCard");
  EXPECT_TRUE(Constants::CardEquiped);
  EXPECT_TRUE(shown("CardIcon"));
  EXPECT_FALSE(object("LaserCard")->active_self());
  EXPECT_EQ(message(),
            "Great! You have found the Laser Card.\nNow you can pass through the \nlaser fences.");
  // Taken after enter() has run its three frames, so the wait of one second is measured from
  // slightly after the contact, within the tolerance of 0.05.
  const double shownAt = now();
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 2));
  EXPECT_NEAR(now() - shownAt, 1, 0.05);
  EXPECT_NEAR(panelY("EquipPanel"), 0, 1e-3) << "the panel has slid in";
  // Frames go on while the game is paused. Thirty of them show that the pause does not end by
  // itself.
  frames(30);
  EXPECT_TRUE(Methods::isPausedVar) << "it waits for the player";

  // The method is called by its name, standing in for the player's continue.
  escape->call("ResumeGame");
  EXPECT_FALSE(Methods::isPausedVar);
  // The limit lies just short of 1200, so the check does not depend on the slide ending on an
  // exact value.
  ASSERT_TRUE(until([&] { return panelY("EquipPanel") > 1199; }, 2)) << "and slides out";
}

TEST_F(EscapeYard, HintsAdvanceTheSequenceUnlessTheyAreShoutHints) {
  HintsSerialActivation* sequence = escape->CurrentHint.get();
  enter("Hint");
  EXPECT_EQ(sequence->currentHintnumber, 1);
  // The hint has been put away, but the stored pointer still reaches its HintDesc, which is read
  // here and for the text below.
  EXPECT_FALSE(object("Hint")->active_self());
  EXPECT_FALSE(object("Hint")->get<HintDesc>()->IsAcTive);
  EXPECT_EQ(message(), Constants::ResolveTextSize(object("Hint")->get<HintDesc>()->desc, 35));
  // The comparison above uses ResolveTextSize on the expected side, so it would also hold if
  // nothing were wrapped. Looking for a line break shows that the text really was split.
  EXPECT_NE(message().find('\n'), std::string::npos) << "wrapped to 35 characters a line";
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 2));
  // The pause has to be lifted before going on, otherwise the wait for the next message's pause
  // would be met at once by this one.
  escape->call("ResumeGame");
  EXPECT_FALSE(shown("ShoutIcon"));
  leave();

  enter("ShoutHint");
  EXPECT_EQ(sequence->currentHintnumber, 1) << "a shout hint does not advance the sequence";
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 2));
  escape->call("ResumeGame");
  EXPECT_TRUE(shown("ShoutIcon")) << "closing a shout hint's message shows the shout icon";
  // The flag that asked for the icon is cleared on closing, so a later ordinary message does not
  // bring it up again.
  EXPECT_FALSE(escape->ShoutIconHint);
}

TEST_F(EscapeYard, TheComputerRoomSlidesThePasswordPanelInAndPausesTwoSecondsLater) {
  // Time is taken before the entry, unlike in the card test, so the three frames of enter() are
  // part of the measured 2 s. The tolerance of 0.1 leaves room for them.
  const double at = now();
  enter("ComputerRoom");
  EXPECT_FALSE(object("ComputerLight")->active_self());
  EXPECT_EQ(played("ComputerOff"), 1);
  EXPECT_EQ(effects(), 1);
  ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 3));
  EXPECT_NEAR(now() - at, 2, 0.1);
  EXPECT_NEAR(panelY("PasswordPanel"), 0, 1e-3);
  // Both panels could pause the game, so this tells which one did: the message panel is still at
  // its outer position.
  EXPECT_GT(panelY("EquipPanel"), 1199) << "the message panel stays out";
}

TEST_F(EscapeYard, TheFirstCheckpointExplainsTheLevelsToolOncePerInstallation) {
  struct Case {
    const char* name;
    bool* levelSwitch;
    const char* messageStart;
    // The getter is called after each play to confirm that the message has been recorded as shown.
    int (*saved)();
    const char* icon;  // shown on every play, or null
    bool effect;
  };
  // The key is explained when none of the level switches is set. A local flag fills its place in
  // the table, so the loop can write through the pointer without touching any real switch.
  bool keyLevel = false;  // the case with no switch set
  const Case cases[] = {
      {"weapon", &Constants::WeaponEquippedLevel, "Congratulations! You are equiped with Weapon.",
       PreferenceManager::getWeaponEquipped, nullptr, true},
      {"time bomb", &Constants::isGernadeLevel, "Great! Now you are equiped with \n Time Bomb.",
       PreferenceManager::getFirsTimeBomb, "GernadeIcon", true},
      {"cctv", &Constants::CCTVFirstLevel, "Be careful.\n There are CCTV cameras",
       PreferenceManager::getCCTVFirstLevel, nullptr, false},
      {"laser", &Constants::FirstLaserLevel, " Be careful.\n There are Laser Fences",
       PreferenceManager::getFirstLaserLevel, nullptr, false},
      {"gas", &Constants::isGasCylinderLevel, "WOW! Now you are equiped with Gas Bomb.",
       PreferenceManager::getFirstTimeGas, "GasCylinderIcon", true},
      {"key", &keyLevel, "Great! You have found the Key.", PreferenceManager::getFirstTimeKey,
       "KeyIcon", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first play must show the message and save that it did. The second finds the saved value
    // and shows no text, yet the icon and the effect still appear.
    for (int play = 0; play < 2; ++play) {
      SCOPED_TRACE(play == 0 ? "first play" : "second play");
      // A fresh level each time: the switch set, the checkpoint back, icons hidden.
      *c.levelSwitch = true;
      // Reset so that finding it true below proves this play's contact set it.
      Constants::initalReached = false;
      // Emptied so that the second play's empty message means nothing was written, and is not
      // confused with text left from the first.
      escape->EquipedText->text.clear();
      for (const char* icon : {"GernadeIcon", "GasCylinderIcon", "KeyIcon"})
        world.find("HUDCanvas")->transform().find(icon)->game_object().set_active(false);
      // An earlier play has put the checkpoint away, and an inactive object would not be touched.
      object("initialCheckPoint")->set_active(true);
      const int effectsBefore = effects();
      enter("initialCheckPoint");
      EXPECT_TRUE(Constants::initalReached);
      EXPECT_FALSE(object("initialCheckPoint")->active_self());
      EXPECT_EQ(effects(), effectsBefore + (c.effect ? 1 : 0));
      EXPECT_EQ(c.saved(), 1);
      if (play == 0)
        EXPECT_EQ(message().rfind(c.messageStart, 0), 0u) << message();
      else
        EXPECT_EQ(message(), "") << "the message is shown only once";
      if (c.icon) {
        EXPECT_TRUE(shown(c.icon));
      }
      // A message pauses the game, so it is closed only after the first play. The second has none,
      // and waiting for a pause there would fail.
      if (play == 0) {
        ASSERT_TRUE(until([] { return Methods::isPausedVar; }, 2));
        escape->call("ResumeGame");
      }
      // He steps out so that the next round is a new entry. The switch is then cleared, which
      // leaves no more than one set at a time and keeps a case from being taken for the one
      // before.
      leave();
      *c.levelSwitch = false;
    }
  }
  // Read after the whole loop, so the value of 12 must also outlast the key case that follows the
  // gas case.
  for (AIController* brain : brains()) EXPECT_EQ(brain->runThreshold, 12) << "the gas level";
}

TEST_F(EscapeYard, CameraConesSendEveryGuardAfterTheHeroAndTheSirenSoundsOncePerSevenSeconds) {
  enter("CCTVLight");
  for (AIController* brain : brains()) {
    EXPECT_EQ(brain->runThreshold, 50);
    EXPECT_TRUE(brain->isNeedToChase);
    EXPECT_EQ(brain->game_object().get<AttackAnimationEventReciever>()->weapon->hitDamage, 5);
  }
  EXPECT_TRUE(logged("Collide with CCTVLight *************"));
  leave();
  // The second entry comes about 3 s after the first. The short alarm sounds at each contact, but
  // the siren is still within its 7 s and stays at one.
  seconds(3);
  enter("CCTVLight");
  EXPECT_EQ(played("AlarmShort"), 2);
  EXPECT_EQ(played("Siren"), 1);
  leave();
  // 3 s and 5 s make about 8 s since the siren started, so the third entry may sound it again.
  seconds(5);  // more than 7 s since the first
  enter("CCTVLight");
  EXPECT_EQ(played("Siren"), 2);
}

TEST_F(EscapeYard, FencesAndSniperLightsCostHealthUnlessTheCardDarkensTheFence) {
  struct Case {
    const char* trigger;
    bool card;
    float damage;
  };
  // The four cases cross both triggers with the card. It spares him at the fence, 0 instead of
  // 110, but makes no difference under the sniper light.
  const Case cases[] = {{"LaserFence", false, 110},
                        {"SniperLight", false, 110},
                        {"SniperLight", true, 110},
                        {"LaserFence", true, 0}};
  engine::GameObject* fence = object("LaserFence");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + (c.card ? " with the card" : ""));
    // The card is given by its flag and not picked up, so no message pauses the game between
    // cases.
    Constants::CardEquiped = c.card;
    const float before = health->health;
    enter(c.trigger);
    EXPECT_FLOAT_EQ(before - health->health, c.damage);
    // The fence goes dark for just one of the four combinations, so its parts are checked while he
    // still stands in it.
    if (c.card && std::string(c.trigger) == "LaserFence") {
      EXPECT_FALSE(fence->get<DoneLaserBlinking>()->enabled());
      EXPECT_FALSE(fence->get<engine::MeshRenderer>()->enabled());
      EXPECT_FALSE(fence->get<engine::Light>()->enabled());
    }
    leave();
    // Checked after every case: where the fence went dark it must be lit again, and in the others
    // it must have been left alone.
    EXPECT_TRUE(fence->get<DoneLaserBlinking>()->enabled()) << "on again once he has left";
    EXPECT_TRUE(fence->get<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(fence->get<engine::Light>()->enabled());
  }
}

TEST_F(EscapeYard, TheEscapeCheckpointIsHandedOverOnce) {
  engine::GameObject* checkpoint = object("EscapeCheckPoint");
  enter("EscapeCheckPoint");
  EXPECT_FALSE(escape->firsttime);
  EXPECT_FALSE(checkpoint->get<engine::MeshRenderer>()->enabled());
  // The first touch hid the marker. Showing it again by hand makes a second handling visible,
  // since that would hide it once more.
  checkpoint->get<engine::MeshRenderer>()->set_enabled(true);
  leave();
  enter("EscapeCheckPoint");
  EXPECT_TRUE(checkpoint->get<engine::MeshRenderer>()->enabled())
      << "the second touch does nothing";
}

TEST_F(EscapeYard, ASlidingDoorWithinTwoMetresAheadSlidesDown) {
  engine::GameObject* door = object("SlidingDoor");
  // The door is looked for along the hero's forward direction. He stands on its +z side, so he
  // must face -z for the ray to meet it.
  hero->transform().set_forward({0, 0, -1});
  hero->transform().set_position({0, 0, Layout::kDoorZ + 2.5f});
  seconds(1.5);
  EXPECT_NEAR(door->transform().local_position().y, 0, 1e-4) << "2.5 m is beyond the ray";
  hero->transform().set_position({0, 0, Layout::kDoorZ + 1.5f});
  // The door slides from 0 to about -5, and the limit of -4.99 accepts the end without asking for
  // an exact value.
  ASSERT_TRUE(until([&] { return door->transform().local_position().y <= -4.99f; }, 3));
}

TEST_F(EscapeYard, TheCinematicHeroSoundsTheAlarmButSendsNoChase) {
  // Cleared first, so that finding it true after one frame shows the component itself set it.
  Constants::IsFromCinematics = false;
  // With the ordinary handler off, the chase and damage checks below show the cinematic one's work
  // alone. Otherwise both would answer the same contact.
  hero->get<PlayerEscape>()->set_enabled(false);
  auto* cinematic = hero->add<PlayerEscapeCinematic>();
  cinematic->alarmSound = engine::make_clip("CineSiren", 2);
  cinematic->alarm2 = engine::make_clip("CineAlarm", 1);
  frames(1);
  EXPECT_TRUE(Constants::IsFromCinematics);
  enter("CCTVLight");
  for (AIController* brain : brains()) {
    EXPECT_EQ(brain->runThreshold, 50);
    EXPECT_FALSE(brain->isNeedToChase);
    // The run threshold is 50 as with the ordinary handler, but the weapon's hit damage is 20 here
    // and not 5, and isNeedToChase stays false.
    EXPECT_EQ(brain->game_object().get<AttackAnimationEventReciever>()->weapon->hitDamage, 20);
  }
  EXPECT_TRUE(cinematic->isAlarmSoundPlaying);
  leave();
  enter("CCTVLight");
  // The alarmSound clip plays at each contact, while alarm2 belongs to the routine and plays once,
  // as the second entry finds the routine still running.
  EXPECT_EQ(played("CineSiren"), 2);
  EXPECT_EQ(played("CineAlarm"), 1) << "one alarm routine per 7 s";
  // Slightly more than the routine's 7 s, after which its flag must be down and a new contact
  // could start it again.
  seconds(7.2);
  EXPECT_FALSE(cinematic->isAlarmSoundPlaying);
}

TEST_F(EscapeYard, InteriorsAreLeftAsTheyAre) {
  auto* interiors = make("InteriorOnOff")->add<InteriorOnOff>();
  engine::GameObject* lit = make("Hall");
  engine::GameObject* dark = make("Cellar");
  dark->set_active(false);
  interiors->allInteriors = {lit, dark};
  // Both calls return 2, the number of interiors listed, and change neither: the lit one stays
  // active and the dark one inactive.
  EXPECT_EQ(interiors->InteriorOn(), 2);
  EXPECT_EQ(interiors->InteriorOff(), 2);
  EXPECT_TRUE(lit->active_self());
  EXPECT_FALSE(dark->active_self());
}

// --- the Quorvale hero: beside the objectives handler ---------------------------------

class QuorvaleHeroEscape : public LevelSceneTest {};

TEST_F(QuorvaleHeroEscape, KeysAreCountedOnceAndOtherContactsAreLeftToTheObjectives) {
  // Values as an earlier level might leave them. They are set before build(), which has to clear
  // both.
  Constants::NoOfKeys = 3;
  Constants::DoorOpened = true;
  ASSERT_NE(build(1), nullptr);
  frames(2);
  EXPECT_EQ(Constants::NoOfKeys, 0) << "a level build forgets keys of an earlier level";
  EXPECT_FALSE(Constants::DoorOpened);
  engine::GameObject* hero = world.find_with_tag("Fireman");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->get<TavrikEscape>(), nullptr);
  auto* escape = hero->get<PlayerEscape>();
  ASSERT_NE(escape, nullptr);
  // This hero carries TavrikEscape as well, so two handlers receive the same contacts and must not
  // both react in full.
  EXPECT_TRUE(escape->besideObjectives());

  // A key and a card beside him, copied from the builder's templates.
  auto* builder = world.find_object_of_type<TavrikSpawnManager>();
  auto* agent = hero->get<engine::NavMeshAgent>();
  agent->set_enabled(false);
  // The copies go 8 to either side of him, so neither is touched until the test moves him there.
  const engine::Vec3 at = hero->transform().position();
  engine::GameObject* key =
      world.instantiate(*builder->KeyPrefab, at + engine::Vec3{8, 0, 0}, engine::Quat::identity());
  engine::GameObject* card =
      world.instantiate(*builder->Card, at + engine::Vec3{-8, 0, 0}, engine::Quat::identity());
  frames(2);
  const int sounds = world.service<engine::AudioSystem>().play_count("Collect");
  hero->transform().set_position(key->transform().position());
  frames(3);
  // The two counts come from different handlers: NoOfKeys from the escape handler, KeyEquipped
  // from the objectives. One contact must reach both.
  EXPECT_EQ(Constants::NoOfKeys, 1);
  EXPECT_FALSE(key->active_self());
  EXPECT_TRUE(Constants::KeyEquipped) << "the objectives took the key too";
  EXPECT_LE(world.service<engine::AudioSystem>().play_count("Collect"), sounds + 1)
      << "one collect sound, not two";

  hero->transform().set_position(card->transform().position());
  frames(3);
  EXPECT_TRUE(Constants::CardEquiped);
  // In the escape yard the card's message pauses the game after 1 s. Waiting 1.5 s gives such a
  // pause time to come, so its absence means something.
  seconds(1.5);
  EXPECT_FALSE(Methods::isPausedVar) << "the objectives take the card without a message";
}

TEST_F(QuorvaleHeroEscape, TheSecondPlayOfLevel21StartsWithoutKeysOrAnOpenedDoor) {
  // The first play ends with one key held and the door marked open. The second build starts from
  // those leftovers, so its first checks show whether they were cleared.
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    ASSERT_NE(build(21), nullptr);
    frames(2);
    EXPECT_EQ(Constants::NoOfKeys, 0);
    EXPECT_FALSE(Constants::DoorOpened);
    engine::GameObject* hero = world.find_with_tag("Fireman");
    engine::GameObject* key = world.find_with_tag("Key");
    ASSERT_NE(key, nullptr) << "level 21 places its key";
    hero->get<engine::NavMeshAgent>()->set_enabled(false);
    // The key is found by its tag and the hero is put right on it, so the count goes from 0 to 1
    // in either play.
    hero->transform().set_position(key->transform().position());
    frames(3);
    EXPECT_EQ(Constants::NoOfKeys, 1);
    Constants::DoorOpened = true;  // as an unlock would leave it
  }
}

}  // namespace
}  // namespace vtest
