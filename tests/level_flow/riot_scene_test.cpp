// The riot scene "hintMode" built from a riot night: the night's start is
// reported, its guards stand asleep in file order until the mission start
// button wakes them through the earlier HUD, which carries the mission text
// and the countdown; a night that asks for both tools gets the grenade; the
// laser card, the fences, a sniper light and a camera cone act on the hero;
// the first touch of the escape point wins the night through the wife; a
// night lost on time or to a catch ends on the earlier panel, whose Retry
// plays it again, and the delayed game over shows a ready advert first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "content/layers.h"
#include "content/scenes/hint_mode.h"
#include "enemies/ai_controller.h"
#include "enemies/brain_steps.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_system.h"
#include "level_flow/enemy_spawn_manager.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail.h"
#include "level_flow/level_win_fail_old.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "player/attack_animation_event_reciever.h"
#include "tests/level_content/sniper_light.h"
#include "tests/level_flow/levels_fixture.h"

namespace {

// A test loads the real scene through night() or started(), moves the hero by setting his
// position, and reads the outcome from analytics events, preferences and scene objects.
class RiotScene : public vtest::LevelSceneTest {
 protected:
  EnemySpawnManager* night(int level) {
    // The persistent objects are made once per test, however many nights it loads.
    if (!persistent) content::create_persistent_objects(world);
    persistent = true;
    // Level and mode are set before the load, because the scene is built for the night they
    // select.
    Constants::Selected_Level = level;
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    world.load_scene(content::kHintModeSceneName);
    frames(2);
    // Each call loads the scene anew, so a test that loops over nights must fetch the hero, the
    // HUD and the guards again after it.
    return world.find_object_of_type<EnemySpawnManager>();
  }
  // Reads the night's file independently of the scene, to give the expected values. A failed load
  // is reported and returns an empty definition, so callers check that the lists they use are not
  // empty.
  LevelSpawnDef file(int level) {
    RiotDefinitionLoad loaded =
        load_riot_definition(world.service<engine::Resources>(), riot_definition_path(level),
                             content::hint_mode_objects());
    EXPECT_TRUE(loaded.def) << loaded.error();
    return loaded.def ? *loaded.def : LevelSpawnDef{};
  }
  int events(const std::string& text) {
    auto texts = world.service<engine::AnalyticsRecorder>().design_texts();
    // Counts exact matches, so a longer event that merely ends in the same words is not included.
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  HudScript_old* hud() { return world.find_object_of_type<HudScript_old>(); }
  // A night whose mission has started, its guards awake.
  EnemySpawnManager* started(int level) {
    EnemySpawnManager* b = night(level);
    // Without a builder or a HUD the press is skipped, and the null result is left to the caller's
    // ASSERT_TRUE.
    if (HudScript_old* old = b ? hud() : nullptr) old->onMissionContinuePressed();
    frames(2);
    return b;
  }
  engine::GameObject* hero() { return world.find_with_tag(Constants::MORLUN_TAG_PLAYER); }
};

TEST_F(RiotScene, ANightPlacesItsGuardsAsleepInFileOrderWithItsTextAndCountdown) {
  EnemySpawnManager* b = night(3);
  ASSERT_TRUE(b);
  const LevelSpawnDef d = file(3);
  // The start is reported by the build itself, before the mission button has been pressed.
  EXPECT_EQ(events("Mission3:Start"), 1);
  ASSERT_EQ(b->enemies().size(), d.positions.size());
  // An empty list would let the loop below pass without checking a single guard.
  ASSERT_FALSE(d.positions.empty());
  for (std::size_t i = 0; i < d.positions.size(); ++i) {
    engine::GameObject* guard = b->enemies()[i].get();
    ASSERT_TRUE(guard);
    const engine::Vec3 at = guard->transform().position();
    // The guard's index must match the file's index, so this checks the spawn order as well as the
    // place.
    EXPECT_LT(vtest::flat_distance(at, d.positions[i].pose.position), 0.01f) << "guard " << i;
    auto* brain = guard->get<AIController>();
    ASSERT_TRUE(brain);
    EXPECT_FLOAT_EQ(brain->runThreshold, d.runThreshold);
    EXPECT_FALSE(brain->enabled()) << "no riot guard runs before the mission start";
  }
  HudScript_old* old = hud();
  ASSERT_TRUE(old);
  // The file holds the text unwrapped; the HUD shows it after ResolveTextSize with a width of 35.
  EXPECT_EQ(old->missionDetail->text, Constants::ResolveTextSize(d.levelDescription, 35));
  EXPECT_NE(old->missionDetail->text, d.levelDescription) << "the text is long enough to wrap";
  EXPECT_EQ(old->missionDetail1->text, "Night  3");
  EXPECT_EQ(old->timeToComplete, 180);
  // Both tools asked for: the grenade only.
  EXPECT_TRUE(Constants::isGernadeLevel);
  EXPECT_FALSE(Constants::isGasCylinderLevel);
  EXPECT_TRUE(b->Grenade->active_self());
  EXPECT_FALSE(b->GasCylinder->active_self());

  old->onMissionContinuePressed();
  frames(2);
  for (const auto& ref : b->enemies()) {
    auto* brain = ref->get<AIController>();
    // Two switches are checked: the component's own enabled state and the brain's isEnabled flag.
    EXPECT_TRUE(brain->enabled() && brain->isEnabled) << "every riot guard runs from the start";
  }
}

TEST_F(RiotScene, TheMissionStartButtonStartsTheEarlierHudWhichWakesTheGuards) {
  EnemySpawnManager* b = night(2);
  ASSERT_TRUE(b);
  auto& ui = world.service<engine::UiSystem>();
  EXPECT_FALSE(ui.press("BeginButton")) << "the button shows only after its first seconds";
  // The press is tried again until the button accepts it, for at most six seconds. The press that
  // succeeds is itself the click that starts the mission.
  ASSERT_TRUE(until([&] { return ui.press("BeginButton"); }, 6));
  frames(2);
  EXPECT_TRUE(hud()->missionStarted);
  ASSERT_FALSE(b->enemies().empty());
  for (const auto& ref : b->enemies()) EXPECT_TRUE(ref->get<AIController>()->isEnabled);
}

TEST_F(RiotScene, TheFirstTouchOfTheEscapePointWinsTheNightOnce) {
  // Night 3 is the furthest reached, so winning it must raise the stored level to 4.
  prefs().set_int("RiotLevel", 3);
  EnemySpawnManager* b = started(3);
  ASSERT_TRUE(b);
  engine::GameObject* hero = this->hero();
  ASSERT_TRUE(hero);
  const engine::Vec3 exit = b->escapeCheckPoint->transform().position();
  // Standing at the start for three seconds must not win, which would happen if the escape point
  // already covered the hero.
  seconds(3);
  EXPECT_EQ(events("Mission3:Success"), 0) << "won before the hero went anywhere";
  for (int touch = 0; touch < 2; ++touch) {
    // He is first put 3 units to the side, so each round gives a new enter and the second round
    // really is a second touch.
    hero->transform().set_position(exit + engine::Vec3{3, 0, 0});
    frames(5);
    hero->transform().set_position(exit);
    frames(5);
  }
  seconds(3);
  EXPECT_EQ(events("Mission3:Success"), 1);
  // The level rose by one step, from 3 to 4, despite the two touches.
  EXPECT_EQ(prefs().get_int("RiotLevel", 0), 4);
}

TEST_F(RiotScene, NextAfterAWonNightPlaysTheNextNightUpToTheLastThenTheMenu) {
  // Night 3 stands for a night with a successor and night 8 for the last one, after which Next
  // leads to the menu.
  struct Case {
    int night;
    std::string scene;
    int level_after;
  };
  for (const Case& c : {Case{3, "hintMode", 4}, Case{8, "Menu", 9}}) {
    SCOPED_TRACE("night " + std::to_string(c.night));
    prefs().set_int("RiotLevel", c.night);  // the furthest night reached
    EnemySpawnManager* b = started(c.night);
    ASSERT_TRUE(b);
    engine::GameObject* hero = this->hero();
    ASSERT_TRUE(hero);
    hero->transform().set_position(b->escapeCheckPoint->transform().position());
    ASSERT_TRUE(
        until([&] { return events("Mission" + std::to_string(c.night) + ":Success") == 1; }, 5));
    // Night 3 gives 4; night 8 would give 9 but is held at 8.
    EXPECT_EQ(prefs().get_int("RiotLevel", 0), std::min(c.night + 1, 8)) << "the last night stays";
    // The argument includes inactive objects, since the result panel is hidden until the win has
    // played out.
    auto* result = world.find_object_of_type<LevelWinFail>(true);
    ASSERT_TRUE(result);
    ASSERT_TRUE(until([&] { return result->is_active_and_enabled(); }, 10));
    // Cleared so that the first entry below is the scene that OnNext asked for and not the load of
    // this night.
    scenes.clear();
    result->OnNext();
    ASSERT_TRUE(until([&] { return !scenes.empty(); }, 5));
    // The menu is reached through the loading scene, which finds its destination in
    // SwitchScreenScript::Target. The next night is loaded directly.
    EXPECT_EQ(scenes.front(), c.scene == "Menu" ? Constants::SceneName::Loading : c.scene);
    EXPECT_EQ(Constants::Selected_Level, c.night == 8 ? 8 : c.level_after);
    if (c.scene == "Menu") {
      EXPECT_EQ(SwitchScreenScript::Target, "Menu");
    }
  }
}

TEST_F(RiotScene, TheLaserCardIsExplainedWithTheGameHeldAndLetsTheHeroThroughTheFences) {
  EnemySpawnManager* b = started(5);
  ASSERT_TRUE(b);
  engine::GameObject* hero = this->hero();
  auto* health = hero->get<HealthController>();
  ASSERT_TRUE(health);
  // A fence the night did not place, stood away from the card for this check.
  engine::GameObject* fence = b->LaserFence[0].get();
  fence->set_active(true);
  const engine::Vec3 card = b->LaserCARD->transform().position();
  // Six units apart, so touching the fence cannot pick up the card in the same step.
  fence->transform().set_position(card + engine::Vec3{6, 0, 0});
  health->health = 500;

  hero->transform().set_position(fence->transform().position());
  frames(5);
  EXPECT_FLOAT_EQ(health->health, 390) << "a fence without the card burns 110";
  // He leaves the fence and stops short of the card. That ends the fence overlap, so the later
  // visit counts as a new enter.
  hero->transform().set_position(card + engine::Vec3{3, 0, 0});
  frames(5);

  // Confirms that the card is still there, so its disappearance below is due to the touch.
  ASSERT_TRUE(b->LaserCARD->active_self());
  hero->transform().set_position(card);
  frames(5);
  EXPECT_FALSE(b->LaserCARD->active_self());
  EXPECT_TRUE(Constants::CardEquiped);
  EXPECT_EQ(world.find("HUDCanvas/EquipPanel/EquipedText")->get<engine::TextMesh>()->text,
            "Great! You have found the Laser Card.\nNow you can pass through the \nlaser fences.");
  // The hold does not come with the touch itself; the test waits 1.1 seconds for it.
  seconds(1.1);
  EXPECT_EQ(world.time().time_scale(), 0) << "the game waits on the message";
  // The button has to respond while the time scale is 0, otherwise the game could not be
  // continued.
  ASSERT_TRUE(world.service<engine::UiSystem>().press("MessageContinue"));
  frames(1);
  EXPECT_EQ(world.time().time_scale(), 1);

  hero->transform().set_position(fence->transform().position());
  frames(5);
  // The health is unchanged since the first burn; a second one would have left 390 - 110 = 280.
  EXPECT_FLOAT_EQ(health->health, 390) << "with the card the fence lets him through";
}

TEST_F(RiotScene, ACameraConeSendsTheGuardsAfterTheHeroWithOneSirenPerSevenSeconds) {
  EnemySpawnManager* b = started(4);
  ASSERT_TRUE(b);
  engine::GameObject* hero = this->hero();
  // Health far beyond what the guards can take in these few seconds, so a death cannot end the
  // night first.
  hero->get<HealthController>()->health = 1e6f;
  const engine::Vec3 start = hero->transform().position();
  // A camera the night did not place, stood beside the hero for this check.
  engine::GameObject* camera = b->CCTvCamera[0].get();
  camera->set_active(true);
  camera->transform().set_position(start + engine::Vec3{6, 0, 0});
  auto& audio = world.service<engine::AudioSystem>();
  // Taken as a baseline, so the checks count only the sounds caused by the two touches.
  const int shortAlarms = audio.play_count("AlarmShort"), sirens = audio.play_count("Siren");
  // Going to the camera and back gives an enter and an exit, so calling it twice makes two
  // separate alarms.
  auto touch = [&] {
    hero->transform().set_position(camera->transform().position());
    frames(5);
    hero->transform().set_position(start);
    frames(5);
  };
  touch();
  // Three seconds keep the second touch inside the seven-second span of the first siren.
  seconds(3);
  touch();
  // The short alarm answers each touch, two in all, while the siren sounds once.
  EXPECT_EQ(audio.play_count("AlarmShort"), shortAlarms + 2);
  EXPECT_EQ(audio.play_count("Siren"), sirens + 1) << "one siren while the first still sounds";
  ASSERT_FALSE(b->enemies().empty());
  for (const auto& ref : b->enemies()) {
    auto* brain = ref->get<AIController>();
    EXPECT_FLOAT_EQ(brain->runThreshold, 50);
    EXPECT_TRUE(brain->isNeedToChase);
  }
}

TEST_F(RiotScene, ASniperLightBurnsTheHeroWhetherHeHoldsTheCardOrNot) {
  // Both rounds expect the same burn. This is where the sniper light differs from a laser fence,
  // which the card disarms.
  for (bool card : {false, true}) {
    SCOPED_TRACE(card ? "card held" : "no card");
    EnemySpawnManager* b = started(5);
    ASSERT_TRUE(b);
    engine::GameObject* hero = this->hero();
    auto* health = hero->get<HealthController>();
    const engine::Vec3 start = hero->transform().position();
    engine::GameObject* light = vtest::sniper_light(world, start + engine::Vec3{6, 0, 0});
    // Set directly after the night has started, so the round does not depend on the card's own
    // pickup.
    Constants::CardEquiped = card;
    health->health = 500;
    hero->transform().set_position(light->transform().position());
    frames(5);
    // 500 - 110 = 390, the same amount a fence takes.
    EXPECT_FLOAT_EQ(health->health, 390);
  }
}

TEST_F(RiotScene, InSurvivalTheSpawnerSendsAGuardEveryTwoSecondsEachHittingHarderInTurn) {
  // night() would select the riot mode, so the same steps are repeated here with survival. No
  // mission button is pressed either; the spawner starts by itself.
  if (!persistent) content::create_persistent_objects(world);
  persistent = true;
  Constants::Selected_Level = 1;
  Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
  world.load_scene(content::kHintModeSceneName);
  frames(2);
  auto* b = world.find_object_of_type<EnemySpawnManager>();
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->wife->active_self());
  engine::GameObject* hero = this->hero();
  hero->get<HealthController>()->health = 1e6f;  // he outlives the count
  seconds(13);
  // With one guard every two seconds, the seventh comes 12 seconds after the first, so seven in 13
  // seconds means that the first came within about a second.
  ASSERT_EQ(b->enemies().size(), 7u);
  auto hits = [](engine::GameObject& guard) {
    // The weapon named by the attack event receiver is preferred, and the first weapon found among
    // the children is the fallback. A guard with neither gives -1, which matches none of the
    // expected values.
    auto* fighter = guard.get_in_children<AttackAnimationEventReciever>(true);
    WeaponCollisionCheck* w = fighter && fighter->weapon
                                  ? fighter->weapon.get()
                                  : guard.get_in_children<WeaponCollisionCheck>(true);
    return w ? w->hitDamage : -1.0f;
  };
  // The damage depends on the guard's turn: the first deals 2, the fifth 1 and the seventh 3.
  EXPECT_FLOAT_EQ(hits(*b->enemies()[0]), 2);
  EXPECT_FLOAT_EQ(hits(*b->enemies()[4]), 1);
  EXPECT_FLOAT_EQ(hits(*b->enemies()[6]), 3);
  for (const auto& g : b->enemies()) EXPECT_TRUE(g->get<AIController>()->isEnabled);
  // At most 16 beyond the killed ones.
  seconds(30);
  // At the same pace about 22 guards would have come in 43 seconds, so it is the limit that holds
  // the number at 16.
  EXPECT_EQ(b->enemies().size(), 16u);
}

TEST_F(RiotScene, ANightLostOnTimeOrToACatchEndsOnTheEarlierPanelWhoseRetryPlaysItAgain) {
  enum class Loss { TimeOut, Catch };
  for (Loss loss : {Loss::TimeOut, Loss::Catch}) {
    SCOPED_TRACE(loss == Loss::TimeOut ? "time-out" : "catch");
    // Both rounds count the same Mission3:Fail event, so the first round's record must be gone
    // before the second starts.
    world.service<engine::AnalyticsRecorder>().clear();
    EnemySpawnManager* b = started(3);
    ASSERT_TRUE(b);
    HudScript_old* old = hud();
    engine::GameObject* hero = this->hero();
    // Hits and the heat meter must not end the night first.
    hero->get<HealthController>()->health = 1e6f;
    auto* panel = world.find_object_of_type<LevelWinFail_old>(true);
    ASSERT_TRUE(panel);
    if (loss == Loss::TimeOut) {
      // The night lasts 180 seconds, and the wait allows one more for the clock to reach zero.
      ASSERT_TRUE(until([&] { return old->timerText->text == "00:00"; }, 181));
      // The loss comes one second after the clock shows 00:00: not yet after 0.9 seconds, but done
      // after 0.9 + 0.3 = 1.2.
      seconds(0.9);
      EXPECT_EQ(events("Mission3:Fail"), 0) << "failed before its last second ran out";
      EXPECT_FALSE(panel->is_active_and_enabled());
      seconds(0.3);
    } else {
      seconds(2);
      // Two quiet seconds show that the night is still running, so the loss below comes from the
      // catch.
      EXPECT_FALSE(panel->is_active_and_enabled());
      catchTheHero(world, hero);
      seconds(0.2);
    }
    EXPECT_EQ(events("Mission3:Fail"), 1);
    ASSERT_TRUE(panel->is_active_and_enabled()) << "the earlier panel shows the loss";
    EXPECT_TRUE(panel->LoseTitle->active_self());
    EXPECT_FALSE(panel->ReviveButton->active_self());
    std::vector<std::string> countdown;
    for (int i = 0; i < 5; ++i) {
      // The text is read once a second, so the five readings run from 4 down to 0 whichever way
      // the night was lost.
      seconds(1);
      countdown.push_back(panel->ReviveTime->text);
    }
    EXPECT_EQ(countdown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));

    const float energy = EnergyManager::EnergyPercentage();
    // Emptied just before the press, so the first entry is the scene that Retry loads.
    scenes.clear();
    ASSERT_TRUE(world.service<engine::UiSystem>().press("OldRetryButton"));
    ASSERT_TRUE(until([&] { return !scenes.empty(); }, 5));
    EXPECT_EQ(scenes.front(), content::kHintModeSceneName);
    EXPECT_LT(EnergyManager::EnergyPercentage(), energy) << "a retry spends a level's energy";
    // Retry keeps the night selected and does not fall back or move on.
    EXPECT_EQ(Constants::Selected_Level, 3);
  }
}

TEST_F(RiotScene, TheDelayedGameOverShowsAReadyAdvertFirstThenTheFailPanelReportedOnce) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "advert ready" : "no advert");
    world.service<engine::AnalyticsRecorder>().clear();
    EnemySpawnManager* b = started(2);
    ASSERT_TRUE(b);
    HudScript_old* old = hud();
    auto& ads = world.service<engine::Adverts>();
    // Set in both rounds, so the second does not inherit the advert from the first.
    ads.set_interstitial_ready(ready);
    const int shown = ads.interstitials_shown();
    auto* panel = world.find_object_of_type<LevelWinFail_old>(true);
    ASSERT_TRUE(panel);

    old->showGameoverAfterDelay2();
    // The advert is counted as soon as the call returns, with no frame in between, while the panel
    // follows later, within a second.
    EXPECT_EQ(ads.interstitials_shown(), shown + (ready ? 1 : 0));
    EXPECT_FALSE(panel->is_active_and_enabled()) << "the advert comes before the panel";
    ASSERT_TRUE(until([&] { return panel->is_active_and_enabled(); }, 1));
    EXPECT_TRUE(panel->LoseTitle->active_self());
    // Asked again, or ended by the plain game over, the level stays lost once.
    old->showGameoverAfterDelay2();
    old->gameOver();
    // A second is left for a repeated report or a late panel to arrive before the events are
    // counted.
    seconds(1);
    // The loss is recorded under a short name and under one that carries the path through the
    // menus; each must appear exactly once after three requests.
    for (const char* text :
         {"Mission2:Fail",
          "SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:Mission2:Fail"})
      EXPECT_EQ(events(text), 1) << text;
    // The repeated request must not show a second advert, so the total still stands at one or
    // none.
    EXPECT_EQ(ads.interstitials_shown(), shown + (ready ? 1 : 0));
  }
}

TEST_F(RiotScene, NightSevenShowsNoEscapePoint) {
  EnemySpawnManager* b = night(7);
  ASSERT_TRUE(b);
  // The point exists but is inactive, so the hero cannot win by walking to its place before the
  // door is unlocked.
  EXPECT_FALSE(b->escapeCheckPoint->active_self());
}

TEST_F(RiotScene, NightSevensWayOutShowsOnceTheKeyUnlocksTheBackDoorAndWinsTheNight) {
  prefs().set_int("RiotLevel", 7);
  EnemySpawnManager* b = started(7);
  ASSERT_TRUE(b);
  engine::GameObject* hero = this->hero();
  hero->get<HealthController>()->health = 1e6f;
  // The places of the key and the lock are taken from the night's file, so moving them there does
  // not break this test.
  const LevelSpawnDef d = file(7);
  ASSERT_EQ(d.Keys.size(), 1u);
  ASSERT_EQ(d.LockedDoors.size(), 1u);
  auto& ui = world.service<engine::UiSystem>();
  // Five frames after each move give the triggers at the new place time to report and act.
  auto step_to = [&](engine::Vec3 at) {
    hero->transform().set_position(at);
    frames(5);
  };

  // At the lock without the key: nothing to unlock with.
  step_to(d.LockedDoors[0].position);
  // The press fails because no key icon is offered yet, although the hero stands at the lock.
  EXPECT_FALSE(ui.press("KeyIcon"));
  step_to(d.Keys[0].position);
  EXPECT_EQ(Constants::NoOfKeys, 1);
  EXPECT_FALSE(b->escapeCheckPoint->active_self()) << "the key alone shows no way out";
  step_to(d.LockedDoors[0].position);
  ASSERT_TRUE(ui.press("KeyIcon"));
  frames(2);
  // Unlocking uses the key up: the count goes from 1 back to 0.
  EXPECT_EQ(Constants::NoOfKeys, 0);
  ASSERT_TRUE(b->escapeCheckPoint->active_self()) << "the unlocked door shows the way out";

  step_to(b->escapeCheckPoint->transform().position());
  // The win is not immediate after the touch, so up to 30 seconds are allowed for it to be
  // reported.
  EXPECT_TRUE(until([&] { return events("Mission7:Success") == 1; }, 30));
  EXPECT_EQ(prefs().get_int("RiotLevel", 0), 8);
}

}  // namespace
