// The wave's result screen in "WaveLevel": what it shows and animates when
// it opens, its buttons, the level grid's buttons, its counting text, and
// the unlock dialog.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/switch_screen_script.h"
#include "modes/wave/enemy_script_old.h"
#include "modes/wave/level_selection.h"
#include "modes/wave/level_unlock.h"
#include "modes/wave/lmc.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Scene = Constants::Android_Scene;

// Opens the result screen over a held wave and follows its animations, buttons, level grid and
// texts on a clock that the test steps itself. Most tests go through open(), which pauses the
// game, so the screen's own motion has to run on unscaled time. The grid moves in game time, and
// its tests resume the game first. The ways out are checked through shared state: Current_Scene,
// the loading screen's Target and the OnContinuePressed event.
class WaveResult : public vtest::WaveLevelTest {
 protected:
  // The screen opened over a paused game, so only unscaled time moves it.
  LevelCompleteFailScript* open(bool lost) {
    hold_the_wave();
    // The outcome is set before the screen is activated, because activation is what starts it.
    Constants::isGameOver = lost;
    Methods::pauseGame();
    LevelCompleteFailScript* screen = result();
    screen->game_object().set_active(true);
    return screen;
  }
  float x(const engine::Ref<engine::GameObject>& g) { return g->transform().local_position().x; }
  float y(const engine::Ref<engine::GameObject>& g) { return g->transform().local_position().y; }
  // Presses `button` on a lost level's screen: the game resumes and the
  // loading scene takes over, to load `target`.
  void leaves_through_loading(void (LevelCompleteFailScript::*button)(), Scene scene,
                              const char* target, bool resets) {
    LevelCompleteFailScript* screen = open(true);
    seconds(1);
    // The hit flag and the kill count are markers. Both buttons must clear the flag, but only a
    // retry may set the count back to 0; going home leaves it at 3.
    Constants::isGotHit = true;
    Constants::kill_count_soldier = 3;
    // Emptied so that a target left by an earlier step can't pass for the one this button sets.
    SwitchScreenScript::Target = "";
    (screen->*button)();
    EXPECT_EQ(Constants::Current_Scene, scene);
    EXPECT_EQ(SwitchScreenScript::Target, target);
    EXPECT_FALSE(Constants::isGotHit);
    EXPECT_FALSE(Methods::isPausedVar);
    EXPECT_EQ(world.time().time_scale(), 1);
    EXPECT_EQ(Constants::kill_count_soldier, resets ? 0 : 3);
    // The scene is replaced on the next frame, not within the button call.
    frames(1);
    EXPECT_EQ(world.active_scene(), "LoadingScene");
  }
  LevelSelection* grid() { return result()->LevelSelectionPanel->get<LevelSelection>(); }
};

TEST_F(WaveResult, OpeningSettlesTheStatSectionsOneByOneAndSlidesTheButtonsIn) {
  LevelCompleteFailScript* screen = open(false);
  ASSERT_EQ(world.time().time_scale(), 0);
  // Counts the visible stat texts, each of which appears once its section has settled.
  auto texts_shown = [&] {
    int n = 0;
    for (const auto& t : screen->DestroyText) n += shown(t);
    return n;
  };
  EXPECT_EQ(texts_shown(), 0);
  seconds(0.35);
  EXPECT_EQ(texts_shown(), 1) << "the first section settles after 0.3 s";
  EXPECT_TRUE(shown(screen->DestroyText[0]));
  seconds(0.3);
  // At 0.65 s the buttons are already at rest, so their places can be compared exactly.
  EXPECT_EQ(x(screen->Continue_Btn), 109);
  EXPECT_EQ(x(screen->Retry_Button), 109);
  EXPECT_EQ(x(screen->Home_Btn), -222);
  EXPECT_EQ(y(screen->medalParent), 240) << "the medals wait a second";
  // The clock now stands at 1.15 s: the second section settled at 0.8 s, and the medals, which
  // started at 1 s, are still in the backward part of their ease.
  seconds(0.5);
  EXPECT_EQ(texts_shown(), 2) << "the next one half a second later";
  EXPECT_GT(y(screen->medalParent), 240) << "an ease-in-back drop first draws back";
  // The sections settle at 0.3, 0.8, 1.3, 1.8, 2.3 and 2.8 s, so at 3.35 s all six are done.
  seconds(2.2);
  EXPECT_EQ(texts_shown(), 6);
  EXPECT_EQ(screen->counter, 6);
  for (const auto& s : screen->DestroySections)
    EXPECT_NEAR(s->transform().local_scale().x, 1, 1e-4) << "back to size";
  EXPECT_NEAR(y(screen->medalParent), -70, 1e-3);
}

TEST_F(WaveResult, OpeningSilencesEveryUnitAndClearsTheRunsTotals) {
  hold_the_wave();
  prefs().set_int("sound", 1);
  EnemyScript_old* soldier = spawner()->spawn(LMC::SOLDIER, 50);
  std::vector<engine::AudioSource*> sounds = soldier->game_object().get_all<engine::AudioSource>();
  ASSERT_FALSE(sounds.empty());
  for (engine::AudioSource* s : sounds) {
    s->play();
    // Without this check the silence asserted later might only mean that the sounds had never
    // started.
    ASSERT_TRUE(s->is_playing());
  }
  Constants::totalEnemies = 3;
  ASSERT_GT(Constants::totalSpawn, 0);
  // The screen is activated directly, since open() would hold the wave again and the soldier
  // spawned above has to be there when it opens.
  result()->game_object().set_active(true);
  for (engine::AudioSource* s : sounds) EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(Constants::totalEnemies, 0);
  EXPECT_EQ(Constants::totalSpawn, 0);
  EXPECT_EQ(Constants::Current_Scene, Scene::LEVELFAILCOMPLETE);
}

TEST_F(WaveResult, TheKillTextsShowTheScreensSixCounters) {
  // Six different values, one to six, show that each text reads its own counter and in which
  // order. They are set before open(), so the test also relies on hold_the_wave() leaving the kill
  // counters alone.
  Constants::kill_count_classic1 = 1;
  Constants::kill_count_classic2 = 2;
  Constants::kill_count_planeMg = 3;
  Constants::kill_count_planeRocket = 4;
  Constants::kill_count_copter = 5;
  Constants::kill_count_bomberMirage = 6;
  Constants::kill_count_soldier = 9;  // the wave's units count on counters it does not show
  LevelCompleteFailScript* screen = open(false);
  ASSERT_EQ(screen->PlaneKillCount.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->PlaneKillCount[i]->text, std::to_string(i + 1));
  EXPECT_EQ(screen->CashText->text, "0");
  EXPECT_EQ(screen->CoinsText->text, "0");
}

TEST_F(WaveResult, RetryResetsTheRunAndReloadsTheSelectedLevelsScene) {
  // The scene names give "Quorvale" for every level.
  leaves_through_loading(&LevelCompleteFailScript::OnRetry, Scene::LOADING, "Quorvale", true);
}

TEST_F(WaveResult, HomeGoesToTheMenuKeepingTheRun) {
  leaves_through_loading(&LevelCompleteFailScript::OnHome, Scene::MENU, "Menu", false);
}

TEST_F(WaveResult, TheLevelGridComesInOverTheScreenAndItsButtonContinues) {
  LevelCompleteFailScript* screen = open(false);
  seconds(1);
  int continued = 0;
  LevelCompleteFailScript::OnContinuePressed.add([&] { ++continued; });
  // Set to true on purpose: opening the grid from the result screen must turn it off, as the grid
  // picks its resting place and its button's action by this flag.
  Constants::LevelSwitchFromMenu = true;
  Methods::resumeGame();  // the grid moves in game time
  // A known tween time lets the waits below be sure that the slide is over.
  grid()->tweenTime = 0.4f;
  screen->onLevelSelection();
  EXPECT_FALSE(Constants::LevelSwitchFromMenu);
  EXPECT_FALSE(shown(screen->OtherRoot));
  ASSERT_TRUE(shown(screen->LevelSelectionPanel));
  seconds(0.6);
  EXPECT_EQ(x(screen->Continue_Btn), 525) << "the buttons slid out";
  EXPECT_EQ(x(screen->Home_Btn), -570);
  EXPECT_NEAR(y(screen->LevelSelectionPanel), -270, 1e-3) << "from the result screen";

  grid()->onLevelButton();
  EXPECT_EQ(continued, 1) << "the button continues the run";
  EXPECT_EQ(Constants::Current_Scene, Scene::GAMEPLAY);
  EXPECT_FALSE(shown(screen->game_object()));
  EXPECT_FALSE(shown(screen->LevelSelectionPanel));
  // The screen above it is hidden by now, so the object's own flag is checked instead of its
  // visibility. It has to be on again for the next time the screen opens.
  EXPECT_TRUE(screen->OtherRoot->active_self());
  EXPECT_EQ(world.active_scene(), "WaveLevel");
}

TEST_F(WaveResult, AGridOpenedFromTheMenuLoadsTheLevelAndItsBackButtonLeaves) {
  struct Case {
    bool fromMenu;
    float parked;  // where the back button sends the grid
  };
  // The flag decides both places: over the result screen the grid rests at -270 and parks at
  // 270.4, from the menu it rests at 0 and parks at 538.4.
  for (Case c : {Case{false, 270.4f}, Case{true, 538.4f}}) {
    SCOPED_TRACE(c.fromMenu);
    open(false);
    Methods::resumeGame();
    Constants::LevelSwitchFromMenu = c.fromMenu;
    engine::GameObject& panel = *result()->LevelSelectionPanel;
    grid()->tweenTime = 0.4f;
    panel.set_active(true);
    seconds(0.5);
    EXPECT_NEAR(y(result()->LevelSelectionPanel), c.fromMenu ? 0 : -270, 1e-3);
    grid()->onBack();
    // The panel goes inactive at once, yet its slide to the parking place still finishes, so the
    // tween must not depend on the panel being active.
    EXPECT_FALSE(panel.active_self());
    seconds(0.5);
    EXPECT_NEAR(y(result()->LevelSelectionPanel), c.parked, 1e-3) << "parked out of sight";
    panel.set_active(true);
    seconds(0.5);
    // The other way in, over the result screen, continues the run without loading and has its own
    // test above.
    if (!c.fromMenu) continue;
    SwitchScreenScript::Target = "";
    grid()->onLevelButton();
    EXPECT_EQ(Constants::Current_Scene, Scene::LOADING);
    EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
    frames(1);
    EXPECT_EQ(world.active_scene(), "LoadingScene");
  }
}

TEST_F(WaveResult, NextWithoutAListenerOnlyHidesTheScreen) {
  LevelCompleteFailScript* screen = open(false);
  // Listeners are shared by all screens and may be left from another test. With none, the state
  // stays at LEVELFAILCOMPLETE, where a listened-to continue ended in GAMEPLAY.
  LevelCompleteFailScript::OnContinuePressed.clear();
  Constants::isGotHit = true;
  screen->OnNext();
  EXPECT_EQ(Constants::Current_Scene, Scene::LEVELFAILCOMPLETE);
  EXPECT_FALSE(Constants::isGotHit);
  EXPECT_FALSE(shown(screen->game_object()));
}

TEST_F(WaveResult, ACountingTextCountsUpAfterASecondInUnscaledTime) {
  LevelCompleteFailScript* screen = open(false);
  engine::TextMesh* label = screen->CashText.get();
  // The dash shows whether the count has touched the label yet.
  label->text = "-";
  screen->animateText(label, 250);
  seconds(0.9);
  EXPECT_EQ(label->text, "-") << "it waits a second";
  // After the one-second wait the count takes two seconds, so at 2 s it is halfway: 125 of 250,
  // give or take a few for the frame steps. At 3.1 s it must show the full amount.
  seconds(1.1);
  EXPECT_NEAR(std::stoi(label->text), 125, 3);
  seconds(1.1);
  EXPECT_EQ(label->text, "250");
}

TEST_F(WaveResult, TheUnlockDialogSlidesOffToTheLeftOnContinue) {
  hold_the_wave();
  engine::GameObject* unlocker = world.create("LevelUnlock");
  engine::GameObject* dialog = world.create("UnlockDialog", &unlocker->transform());
  dialog->transform().set_local_position({40, 10, 0});
  auto* unlock = unlocker->add<LevelUnlock>();
  unlock->unlockDialog = dialog;
  unlock->onContinuedPressed();
  // A look in the middle of the move proves that the dialog slides and doesn't jump. It is at rest
  // after 0.3 s, with its height unchanged.
  seconds(0.1);
  const engine::Vec3 moving = dialog->transform().local_position();
  EXPECT_LT(moving.x, 40);
  EXPECT_GT(moving.x, -1000);
  seconds(0.2);
  EXPECT_NEAR(dialog->transform().local_position().x, -1000, 1e-3);
  EXPECT_EQ(dialog->transform().local_position().y, 10);
}

}  // namespace
