/*
 * These tests drive the menu, pick-up, energy, tutorial and score code through the CoreTest
 * fixture. A typical test makes an object, adds the component, runs a frame or more so that it can
 * start, then calls it and reads the result from a HUD field, a preference or a world service such
 * as the analytics recorder. Much of the state is static (Constants, SwitchScreenScript::Target,
 * EnergyManager::energyValue), so it does not belong to the object under test. Values that a
 * component reads while starting therefore have to be set before the first frame.
 */
#include "core/preference_manager.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "level_content/bonus.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hud_script.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "menus/level_up_script.h"
#include "menus/main_menu_manager.h"
#include "menus/scene_spawn_manager.h"
#include "menus/services/ga_manager.h"
#include "menus/services/leader_board_manager.h"
#include "menus/services/play_services_manager.h"
#include "tests/core/core_fixture.h"

namespace {

using Neighbours = vtest::CoreTest;

// Three calls give three events, but design_texts() lists just the two design ones. The error is
// the last event, at index 2.
TEST_F(Neighbours, AnalyticsTextsReachTheRecorderInOrder) {
  GAManager::Instance()->LogDesignEvent("Mission3:Start");
  SingeltonBase<GAManager>::Instance()->LogDesignEvent("Escape:Mission3:Enemy1Killed");
  GAManager::Instance()->LogErrorEvent("boom");
  auto& recorder = world.service<engine::AnalyticsRecorder>();
  EXPECT_EQ(recorder.design_texts(),
            (std::vector<std::string>{"Mission3:Start", "Escape:Mission3:Enemy1Killed"}));
  ASSERT_EQ(recorder.events().size(), 3u);
  EXPECT_EQ(recorder.events()[2].kind, engine::AnalyticsKind::Error);
  // Instance() is reached here through GAManager and through its base; both routes must end at one
  // object in the world.
  EXPECT_EQ(world.find_objects_of_type<GAManager>().size(), 1u);
}

class Pickups : public vtest::CoreTest {
 protected:
  Bonus* drop(Bonus::BonusType type, int value) {
    Bonus* b = make("Drop")->add<Bonus>();
    b->bonusType = type;
    b->value = value;
    return b;
  }
};

// The NONE drop carries 99 so that a grant going to the wrong entry would show in one of the three
// sums. Cash is given twice, and 50 rather than 100 proves that the second call adds nothing.
TEST_F(Pickups, EachKindGoesToItsHudEntryOnce) {
  HudScript* hud = make("HUD")->add<HudScript>();
  Bonus* cash = drop(Bonus::BonusType::CASH, 50);
  Bonus* health = drop(Bonus::BonusType::HEALTH, 20);
  Bonus* time = drop(Bonus::BonusType::TIME, 15);
  Bonus* none = drop(Bonus::BonusType::NONE, 99);
  frames(1);  // the pick-ups find the HUD when they start
  // The reference is taken while the pick-up still exists. It tests false once the object is
  // destroyed, whereas the plain pointer would dangle.
  engine::Ref<engine::GameObject> cash_object = &cash->game_object();
  cash->giveBonus();
  cash->giveBonus();  // granted already
  // This grant is called by its name as a string, so renaming the method has to keep that lookup
  // working.
  health->call("giveBonus");
  time->giveBonus();
  none->giveBonus();
  EXPECT_EQ(hud->cashPicked, 50);
  EXPECT_EQ(hud->healthPicked, 20);
  EXPECT_EQ(hud->timePicked, 15);
  EXPECT_TRUE(Constants::gotGift);
  frames(1);
  EXPECT_FALSE(cash_object);
}

// A missing HUD costs the player the amount but not the rest of the sequence: the pick-up is still
// marked as awarded, the gift flag is set and the object goes away.
TEST_F(Pickups, WithoutAHudTheGrantIsSkipped) {
  Bonus* cash = drop(Bonus::BonusType::CASH, 50);
  frames(1);
  engine::Ref<engine::GameObject> obj = &cash->game_object();
  cash->giveBonus();
  EXPECT_TRUE(cash->isBonusAwarded);
  EXPECT_TRUE(Constants::gotGift);
  frames(1);
  EXPECT_FALSE(obj);
}

TEST_F(Neighbours, TheGoalCounterRestartsWithTheLevel) {
  // The counter is static and outlives a level's objects. Starting from 4 makes the later 0 the
  // work of the new component.
  PlayerLevelEndEscape::HINT_COUNT = 4;
  make("Escape")->add<PlayerLevelEndEscape>();
  frames(1);
  EXPECT_EQ(PlayerLevelEndEscape::HINT_COUNT, 0);
}

TEST_F(Neighbours, TheAttackTutorialStepIsReported) {
  auto* tutorial = make("Tutorial")->add<tutorialScripts>();
  tutorial->AttackButton = make("Attack");
  // The button and the attack marker start hidden, and the joystick hint is left showing, so that
  // each of the three checks below sees a change.
  tutorial->AttackButton->set_active(false);
  tutorial->JoystickTutorial = make("JoystickHint");
  tutorial->AttackTutorial = make("AttackHint");
  tutorial->AttackTutorial->set_active(false);
  EXPECT_FALSE(world.service<engine::AnalyticsRecorder>().contains("Tutorial:Step3"));
  tutorial->call("EnemyKillTutorial1");
  EXPECT_TRUE(world.service<engine::AnalyticsRecorder>().contains("Tutorial:Step3"));
  EXPECT_TRUE(tutorial->AttackButton->active_self());
  EXPECT_TRUE(tutorial->AttackTutorial->active_self()) << "the attack marker shows";
  EXPECT_FALSE(tutorial->JoystickTutorial->active_self());
}

TEST_F(Neighbours, TutorialFlagsStoreZeroForFalse) {
  OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorial(true);
  OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorial(false);
  EXPECT_TRUE(prefs().has("ORVANT_STORE_TUTORIAL"));
  // The default of -1 tells a stored 0 from a missing key, which would also read as false through
  // the getter.
  EXPECT_EQ(prefs().get_int("ORVANT_STORE_TUTORIAL", -1), 0);
  EXPECT_FALSE(OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorial());
}

// store() runs one frame so that the manager has loaded the saved energy before a test goes on.
// Preferences must be written before calling it.
class Energy : public vtest::CoreTest {
 protected:
  EnergyManager* store() {
    EnergyManager* e = make("Energy")->add<EnergyManager>();
    frames(1);
    return e;
  }
};

// EnergyValue() runs from 0 to 100, while EnergyPercentage() and the saved preference run from 0
// to 1. One level takes 1.0 down to 0.9, and the new value is saved without a further frame.
TEST_F(Energy, AFreshInstallStartsFullAndEachLevelCostsATenth) {
  EXPECT_FALSE(EnergyManager::HasEnoughEnergyToPlay());  // no store yet
  store();
  EXPECT_NEAR(EnergyManager::EnergyValue(), 100, 0.01);
  EnergyManager::UseEnergy();
  EXPECT_NEAR(EnergyManager::EnergyPercentage(), 0.9, 1e-4);
  EXPECT_NEAR(PreferenceManager::getEnergyValue(), 0.9, 1e-4);
}

TEST_F(Energy, ExactlyOneLevelsCostIsNotEnough) {
  PreferenceManager::setEnergyValue(0.1f);
  EnergyManager* e = store();
  e->secondsPlayed = 60;  // hold the bar at exactly 10 of 100 for the check
  EnergyManager::energyValue = 0.1f;
  // The comparison is strict: a level costs 0.1, so 0.1 in the bar refuses play and 0.11 allows
  // it.
  EXPECT_FALSE(EnergyManager::HasEnoughEnergyToPlay());
  EnergyManager::energyValue = 0.11f;
  EXPECT_TRUE(EnergyManager::HasEnoughEnergyToPlay());
  EnergyManager::energyValue = 0.05f;
  EnergyManager::UseEnergy();
  EXPECT_FLOAT_EQ(EnergyManager::energyValue, 0);  // never below empty
  EnergyManager::FillEnergy();
  EXPECT_FLOAT_EQ(EnergyManager::energyValue, 1);
  EXPECT_FLOAT_EQ(PreferenceManager::getEnergyValue(), 1);
}

// Sixty seconds bring back 0.1, so an empty bar needs 600 seconds. The rate is the same with the
// game running or away: 120 seconds away take 0.6 to 0.8.
TEST_F(Energy, RefillsOnScaledTimeAndCreditsTimeAway) {
  PreferenceManager::setEnergyValue(0.5f);
  store();
  EXPECT_NEAR(EnergyManager::energyValue, 0.5, 1e-3);
  seconds(60);
  EXPECT_NEAR(EnergyManager::energyValue, 0.6, 2e-3);
  // With the time scale at 0 the same sixty seconds add nothing, so a frozen game does not refill
  // the bar.
  world.time().set_time_scale(0);
  seconds(60);
  EXPECT_NEAR(EnergyManager::energyValue, 0.6, 2e-3);
  world.time().set_time_scale(1);

  world.application_pause(true);
  // No frame runs between pause and resume, so the gain can come from nowhere but the clock
  // difference credited on resume.
  world.advance_clock(120);
  world.application_pause(false);
  EXPECT_NEAR(EnergyManager::energyValue, 0.8, 2e-3);
  world.application_pause(true);
  world.advance_clock(100000);
  world.application_pause(false);
  EXPECT_FLOAT_EQ(EnergyManager::energyValue, 1);  // never past a full bar
}

TEST_F(Energy, ASecondStoreRemovesItself) {
  // The first store has run its frame before the second is made, which settles which of them holds
  // the instance.
  EnergyManager* first = store();
  engine::Ref<engine::GameObject> second = &make("Energy2")->add<EnergyManager>()->game_object();
  frames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(EnergyManager::instance.get(), first);
}

TEST_F(Neighbours, TheMenuRebuildsOnlyOnTheWayBackToTheMenu) {
  MainMenuManager* menu = MainMenuManager::Instance();
  // With a target other than "Menu" nothing may be scheduled.
  SwitchScreenScript::Target = "Quorvale";
  menu->LoadMenuItems();
  EXPECT_FALSE(menu->is_invoking());
  SwitchScreenScript::Target = "Menu";
  Constants::isFromGame = true;
  menu->LoadMenuItems();
  EXPECT_TRUE(menu->is_invoking("InitiateMainMenu"));
  EXPECT_TRUE(menu->is_invoking("showAdHook"));
  // Both delayed calls fall due by about three seconds: the rebuild is still waiting at 2.9, and
  // nothing is left at 3.1.
  seconds(2.9);
  EXPECT_TRUE(menu->is_invoking("InitiateMainMenu"));
  seconds(0.2);
  EXPECT_FALSE(menu->is_invoking());
  // Target is static, so it is set back instead of staying at "Menu".
  SwitchScreenScript::Target = "Quorvale";
}

TEST_F(Neighbours, TheBackStackPopsTopFirstAndAnEmptyStackDoesNothing) {
  MainMenuManager* menu = MainMenuManager::Instance();
  std::vector<int> order;
  for (int i : {1, 2}) {
    auto e = std::make_shared<MenuAct>();
    // The number is captured by value because the loop variable is gone when the callback runs;
    // the vector is captured by reference and outlives the presses.
    e->MenuPop.add([&order, i] { order.push_back(i); });
    menu->PushMenuAct(e);
  }
  // Both back methods pop the same stack. Two entries meet three presses, so the last press finds
  // it empty.
  menu->OnBackButtonPressed();
  menu->OnBackPressed();
  menu->OnBackPressed();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(menu->backStackSize(), 0u);
}

// The rating prompt depends on Constants::Selected_Level, not on the number passed in: passing 4
// with level 2 selected leaves it hidden.
TEST_F(Neighbours, TheLevelUpPopUpGrantsOneCoinAndAsksForARatingFromLevelThree) {
  MainMenuManager* menu = MainMenuManager::Instance();
  menu->RateUs = make("RateUs");
  menu->RateUs->set_active(false);
  auto* popup = make("LevelUp")->add<LevelUpScript>();
  Constants::Selected_Level = 2;
  popup->ShowLevelUpScreen(4);
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 25);
  EXPECT_FALSE(menu->RateUs->active_self());
  Constants::Selected_Level = 3;
  popup->ShowLevelUpScreen(5);
  EXPECT_EQ(popup->levelUpScreenVal, 5);
  EXPECT_TRUE(menu->RateUs->active_self());
}

TEST_F(Neighbours, EveryLevelPlaysInQuorvale) {
  SceneSpawnManager spawn;
  for (int level : {1, 7, 21, 99}) EXPECT_EQ(spawn.getSceneName(level), "Quorvale");
}

TEST_F(Neighbours, ScoresAreReportedOnlyWhenSignedIn) {
  // The board ids come from the settings, and the scores are later looked up under these same ids.
  world.settings().set("leaderboardCoins", "coins");
  world.settings().set("leaderboardSurvival", "kills");
  auto& service = world.service<engine::GameService>();
  LeaderBoardManager::Instance()->OnAddScoreToLeaderBorad(500);
  frames(2);
  // An empty optional means that no score arrived at all, which differs from a score of 0.
  EXPECT_FALSE(service.best_score("coins").has_value());

  // The survival record is saved before signing in, and nothing below reports it by hand, so the
  // 12 on the board must be sent as a result of the sign-in.
  PreferenceManager::setSurvivalMax(12);
  PlayServicesManager::SignIn();
  // Sign-in gets two frames to finish, and the score that follows from it gets two more.
  frames(2);
  EXPECT_TRUE(PlayServicesManager::isSignedIN());
  frames(2);
  EXPECT_EQ(service.best_score("kills"), 12);
  LeaderBoardManager::Instance()->OnAddScoreToLeaderBorad(500);
  frames(2);
  EXPECT_EQ(service.best_score("coins"), 500);
  EXPECT_TRUE(logged("LB Update Score Success: 500"));
}

}  // namespace
