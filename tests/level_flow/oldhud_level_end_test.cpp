// The level ends that pass through the earlier HUD: the fatal catch, the win
// handed over to the current result screen, the shared end latch, the riot
// scene without an in-game HUD, the revival, the pause and the retry.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "engine/scene/world.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/oldhud_fixture.h"

namespace {

// Drives the earlier HUD through its public calls and checks what each one leaves behind: the
// visible result object, the analytics texts, the saved progress and the end latch. A hit, a game
// over or a win takes the latch for the level, and later ends are ignored until a revival releases
// it. Results open after a delay, so tests often check just before and just after the expected
// moment. The remaining tests cover pause, retry and the menu button, where the checks turn to
// time scale and scene changes.
class OldHudLevelEnd : public vtest::OldHudTest {};

const std::string kFailLong =
    "SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:Mission5:Fail";

// The first argument of onPlayerHit is the health left: 0 ends the level here, while 30 in the
// next test does not.
TEST_F(OldHudLevelEnd, FatalCatchOpensTheOldPanelOnceWithTheFailTexts) {
  Constants::Selected_Level = 5;
  old->onPlayerHit(0, 80);
  EXPECT_TRUE(old->levelOver);  // the guards stop acting at once
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(old->playerLoose->is_playing());
  // Checks at 0.05 s and 0.15 s bracket the short delay before the panel opens.
  seconds(0.05);
  EXPECT_FALSE(panelShown());
  seconds(0.1);
  ASSERT_TRUE(panelShown());
  EXPECT_TRUE(panel->LoseTitle->active_self());
  EXPECT_FALSE(panel->WinTitle->active_self());
  EXPECT_EQ(designCount(kFailLong), 1);
  EXPECT_EQ(designCount("Mission5:Fail"), 1);

  // Every later end of the same level, through either HUD, is ignored.
  old->onPlayerHit(0, 80);
  old->gameOver();
  hud->gameOver();
  hud->onPlayerHit(0, 100);
  old->lvlComplete();
  // Four seconds outlast the one-second delay of a win, so a second result that was merely late
  // would still be noticed.
  seconds(4);
  EXPECT_EQ(designCount(kFailLong), 1);
  EXPECT_EQ(designCount("Mission5:Fail"), 1);
  EXPECT_EQ(designCount("Mission5:Success"), 0);
  EXPECT_FALSE(resultScreenShown());
}

TEST_F(OldHudLevelEnd, ANonFatalHitEndsNothing) {
  old->onPlayerHit(30, 100);
  seconds(1);
  EXPECT_FALSE(old->levelOver);
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
  EXPECT_FALSE(panelShown());
}

TEST_F(OldHudLevelEnd, WinOpensTheCurrentResultScreenOneSecondLater) {
  Constants::Selected_Level = 7;
  // Saved progress starts at the level being won, so the win can be seen to move it from 7 to 8.
  PreferenceManager::setEscapeLevel(7);
  Constants::StarsEarned = 1;  // left over from an earlier level
  heroHealth->health = 50;     // half health: two stars by the HUD's rule
  old->collectedCash = 12;
  const int cashBefore = PreferenceManager::getPlayerCash();
  old->lvlComplete(0);
  // The screen must still be hidden at 0.95 s and open by 1.05 s, which pins the delay to about
  // one second.
  seconds(0.95);
  EXPECT_FALSE(resultScreenShown());
  seconds(0.1);
  EXPECT_TRUE(resultScreenShown());
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_EQ(Constants::StarsEarned, 2);
  // Each star has its own saved entry, so two stars on level 7 read 1, 1, 0 for stars 1, 2 and 3.
  EXPECT_EQ(PreferenceManager::getLevelStars(7, 1), 1);
  EXPECT_EQ(PreferenceManager::getLevelStars(7, 2), 1);
  EXPECT_EQ(PreferenceManager::getLevelStars(7, 3), 0);
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 8);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), cashBefore + 12);
  EXPECT_EQ(designCount("Mission7:Success"), 1);

  // A catch after the win is no loss.
  old->onPlayerHit(0, 50);
  hud->gameOver();
  seconds(4);
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(Constants::isGameOver);
  EXPECT_EQ(designCount("Mission7:Fail"), 0);
}

TEST_F(OldHudLevelEnd, ALossThroughTheInGameHudBlocksALaterWinHere) {
  Constants::Selected_Level = 7;
  const int cashBefore = PreferenceManager::getPlayerCash();
  // Cash collected in a lost level must not reach the saved total, so the 40 must be absent at the
  // end.
  old->collectedCash = 40;
  hud->gameOver();
  old->lvlComplete();
  seconds(1.5);
  EXPECT_EQ(designCount("Mission7:Success"), 0);
  EXPECT_EQ(Constants::StarsEarned, 0);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), cashBefore);
  EXPECT_TRUE(LevelEndLatch::of(world).outcome() == LevelEndLatch::Outcome::Lost);
}

TEST_F(OldHudLevelEnd, WithoutAnInGameHudTheRiotWinShowsTheOldPanel) {
  world.destroy(hud);
  // A frame passes before the win, so that the earlier HUD finds no in-game HUD to hand it to.
  frames(1);
  Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
  Constants::Selected_Level = 6;
  PreferenceManager::setRiotLevel(6);
  const int coins = PreferenceManager::getPlayerCoins();
  old->lvlComplete();
  seconds(1.1);
  ASSERT_TRUE(panelShown());
  EXPECT_TRUE(panel->WinTitle->active_self());
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + 6);
  EXPECT_EQ(panel->cashCollectedWin->text, "6");
  EXPECT_EQ(PreferenceManager::getRiotLevel(), 7);
  EXPECT_TRUE(logged("no in-game HUD"));
}

TEST_F(OldHudLevelEnd, RevivalGivesTheLevelBackAndItCanEndAgain) {
  auto* controller = hero->add<Controller3DExample>();
  // The controller starts disabled with its controls off, so the checks after the revival show
  // that OnRevivePressed turned both back on.
  controller->set_enabled(false);
  engine::GameObject* guard = world.create("Guard");
  guard->set_tag(Constants::MORLUN_TAG_ENEMY);
  auto* brain = guard->add<AIController>();
  brain->set_enabled(false);
  controller->DisableControls();
  heroHealth->health = 0;
  old->onPlayerHit(0, 100);
  seconds(0.2);
  ASSERT_TRUE(panelShown());
  EXPECT_TRUE(brain->hudOverride);

  old->OnRevivePressed();
  EXPECT_EQ(heroHealth->health, 100);
  EXPECT_TRUE(Constants::enableControls);  // fire stick and action buttons work again
  EXPECT_FALSE(controller->JamJoystick);
  EXPECT_TRUE(controller->enabled());
  EXPECT_FALSE(brain->hudOverride);
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(hudItems->active_self());
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
  // Slightly more than a second lets the revived countdown show its first value, and one second
  // later it has dropped from 05:00 to 04:59.
  seconds(1.01);
  EXPECT_EQ(old->timerText->text, "05:00");
  seconds(1);
  EXPECT_EQ(old->timerText->text, "04:59");

  old->onPlayerHit(0, 100);
  seconds(0.2);
  EXPECT_TRUE(panelShown());
  // The count is two because the revival released the latch: one fail text for each loss. No level
  // was selected, so the texts carry the start value, 1.
  EXPECT_EQ(designCount("Mission1:Fail"), 2);
}

TEST_F(OldHudLevelEnd, AResumeDropsThePendingPause) {
  // Without this flag a pause press is ignored, as the next test checks.
  old->missionStarted = true;
  old->OnPausePressed();
  EXPECT_TRUE(Constants::IsGamePause);
  EXPECT_FALSE(hudItems->active_self());
  seconds(0.5);
  old->OnResumePressed();
  // The second half of the test shows a pause in force by 0.95 s, so waiting 1.5 s after the
  // resume would reveal one that was not dropped.
  seconds(1.5);
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  EXPECT_TRUE(hudItems->active_self());

  old->OnPausePressed();
  seconds(0.95);
  EXPECT_TRUE(Methods::isPaused());
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0);
  old->OnResumePressed();
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
}

TEST_F(OldHudLevelEnd, PauseBeforeTheMissionStartDoesNothing) {
  old->OnPausePressed();
  seconds(1.5);
  EXPECT_FALSE(Methods::isPaused());
  EXPECT_FALSE(Constants::IsGamePause);
}

// One retry: the mode and energy it starts from, and where it must lead.
struct RetryCase {
  Constants::GAME_MODE mode;
  float energy;
  const char* scene;   // the scene loaded
  const char* target;  // what the loading screen goes on to ("" for untouched)
};

class OldHudRetry : public vtest::OldHudTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(OldHudRetry, GoesToTheLevelsOwnScene) {
  const RetryCase c = GetParam();
  // Empty scene builders are enough, since only the active scene's name and the target are
  // checked.
  world.register_scene("LoadingScene", 2, [](engine::World&) {});
  world.register_scene("hintMode", 9, [](engine::World&) {});
  world.create("Energy")->add<EnergyManager>();
  frames(1);
  // Set after the manager's first frame, so its start-up cannot replace the case's value.
  EnergyManager::energyValue = c.energy;
  SwitchScreenScript::Target = "";
  Constants::SelectedGameMode = c.mode;
  old->onRetryPressed();
  frames(3);
  EXPECT_EQ(world.active_scene(), c.scene);
  EXPECT_EQ(SwitchScreenScript::Target, c.target);
}

// With energy 1, an escape level reloads through the loading scene and a riot level goes straight
// to hintMode. With energy 0, the escape retry ends at the menu instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, OldHudRetry,
    ::testing::Values(RetryCase{Constants::GAME_MODE::ESCAPE, 1, "LoadingScene", "Quorvale"},
                      RetryCase{Constants::GAME_MODE::RIOT, 1, "hintMode", ""},
                      RetryCase{Constants::GAME_MODE::ESCAPE, 0, "LoadingScene", "Menu"}));

TEST_F(OldHudLevelEnd, PanelButtonsWaitWhileAnAdvertShows) {
  world.register_scene("LoadingScene", 2, [](engine::World&) {});
  LevelWinFail_old::isAdshowing = true;
  old->OnMenuPressed();
  // The same three frames are enough for the switch further down, so no switch here means the
  // press was ignored.
  frames(3);
  EXPECT_NE(world.active_scene(), "LoadingScene");
  LevelWinFail_old::isAdshowing = false;
  old->OnMenuPressed();
  frames(3);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
  EXPECT_EQ(SwitchScreenScript::Target, "Menu");
}

}  // namespace
