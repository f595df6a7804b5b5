// The road from the menu's Play button into a level and back: the tutorial
// run, the episode screen, the energy it costs and the rebuilt menu.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/ui/text.h"
#include "level_flow/hud_script.h"
#include "level_flow/level_records.h"
#include "level_flow/level_win_fail.h"
#include "menus/orvant_level_window.h"
#include "tests/menus/menu_fixture.h"

namespace {

// Presses menu buttons by name and steps game time, then checks the active scene, the visible
// panels, the energy and the Constants that carry the chosen level into gameplay. Saved progress
// is written before open_menu(), because it decides whether Play starts a tutorial level after a
// delay or opens the episode screen, whose windows start a level at once. Either start goes
// through LoadingScene to the scene named in SwitchScreenScript::Target.
class PlayRoad : public vtest::MenuTest {
 protected:
  // Builds the object name from the level's two-digit text, so 7 looks up Level07. The result is
  // null when the level's chapter is not on screen, as for level 1 once chapter two is open.
  OrvantLevelWindow* window(int level) {
    engine::GameObject* o = world.find("Level" + OrvantLevelWindow::level_number_text(level));
    return o ? o->get<OrvantLevelWindow>() : nullptr;
  }
  // Arrives in the gameplay scene through the loading scene.
  bool reaches_gameplay() {
    // The limit of 3 also has to cover the 1.2 s tutorial delay, since some tests call this
    // straight after pressing Play.
    return until([&] { return world.active_scene() == "Quorvale"; }, 3);
  }
  // The level's result screen, switched on as a won level's end does; null
  // when the level has none.
  LevelWinFail* show_won_result() {
    auto* result = world.find_object_of_type<LevelWinFail>(true);
    if (!result) return nullptr;
    Constants::isGameOver = false;
    result->game_object().set_active(true);
    frames(1);
    return result;
  }
};

TEST_F(PlayRoad, AFreshSavePlaysTutorialLevelOneAfterADelay) {
  open_menu();
  EXPECT_TRUE(shown("TopBar"));
  EXPECT_TRUE(shown("MainMenuBottomBar"));
  ASSERT_NEAR(energy(), 100, 0.5);

  ASSERT_TRUE(press("Play"));
  EXPECT_NEAR(energy(), 90, 0.5);
  EXPECT_EQ(Constants::Selected_Level, 1);
  // The two waits bracket the delay: the menu is still active 1.1 s after the tap, and the loading
  // scene has taken over at 1.25 s.
  seconds(1.1);
  EXPECT_EQ(world.active_scene(), "Menu") << "the level starts 1.2 s after Play";
  seconds(0.15);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LOADING);
  EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
  EXPECT_TRUE(reaches_gameplay());
}

TEST_F(PlayRoad, TheNextTutorialLevelFollowsTheSavedProgress) {
  // The value is the last tutorial level finished, so 3 makes Play choose level 4, already during
  // the tap.
  prefs().set_int("endTutorial", 3);
  open_menu();
  press("Play");
  EXPECT_EQ(Constants::Selected_Level, 4);
}

// Either mark of a finished tutorial run sends Play to the episode screen.
class FinishedTutorial : public PlayRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinishedTutorial, PlayOpensTheEpisodeScreenAndSpendsNothing) {
  // endTutorial holds a level number and ends the run at 5, while tutorialPlayer is a flag set to
  // 1. The std::string is needed because == on two const char* values compares addresses, not
  // text.
  prefs().set_int(GetParam(), std::string(GetParam()) == "endTutorial" ? 5 : 1);
  open_menu();
  ASSERT_TRUE(press("Play"));
  seconds(1);
  EXPECT_TRUE(shown("LevelsEpisode"));
  EXPECT_TRUE(shown("LevelScreenBottomBar"));
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_TRUE(hidden("MainMenuBottomBar"));
  EXPECT_TRUE(hidden("BG"));
  EXPECT_TRUE(menu()->isPlayButtonPressed);
  EXPECT_NEAR(energy(), 100, 1);
  seconds(2);
  EXPECT_EQ(world.active_scene(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Marks, FinishedTutorial,
                         ::testing::Values("endTutorial", "tutorialPlayer"));

TEST_F(PlayRoad, WithoutEnoughEnergyPlayOpensThePopUpAndSpendsNothing) {
  open_menu();
  EnergyManager::SetEnergyValues(10);  // exactly one level's cost is not enough
  const float before = energy();
  ASSERT_TRUE(press("Play"));
  seconds(1);
  EXPECT_TRUE(shown("Energy"));
  EXPECT_TRUE(hidden("TopBar"));
  EXPECT_TRUE(hidden("MainMenuBottomBar"));
  // From 10, a second of refill gives about 10.17; a charged level would have left about 0.17.
  EXPECT_NEAR(energy(), before + 1.0f / 6, 0.05) << "only the refill moved it";
  seconds(2);
  EXPECT_EQ(world.active_scene(), "Menu");
}

TEST_F(PlayRoad, ASecondTapWhileAStartIsPendingDoesNothing) {
  open_menu();
  press("Play");
  // Falls in the same frame as the first tap, and the next one a frame later, both inside the 1.2
  // s delay. Three charges would leave 70.
  press("Play");
  frames(1);
  press("Play");
  EXPECT_NEAR(energy(), 90, 0.5);
  EXPECT_EQ(Constants::Selected_Level, 1);
  ASSERT_TRUE(reaches_gameplay());
}

TEST_F(PlayRoad, EscapeLevelSevenUnlocksTheFirstSevenWindowsAndStartsTheChosenOne) {
  finished_tutorial();
  prefs().set_int("EscapeLevel", 7);
  open_menu();
  press("Play");
  seconds(1);
  for (int level = 1; level <= 20; ++level) {
    OrvantLevelWindow* w = window(level);
    ASSERT_NE(w, nullptr) << level;
    EXPECT_EQ(w->LevelNumber->text, (level < 10 ? "0" : "") + std::to_string(level));
    EXPECT_EQ(w->LevelButton->interactable, level <= 7) << level;
    EXPECT_EQ(w->spider->active_self(), level == 7) << level;
    EXPECT_EQ(w->IsSelected, level == 7) << level;
  }
  EXPECT_EQ(window(1)->LevelNumber->text, "01");
  EXPECT_EQ(window(20)->LevelNumber->text, "20");
  EXPECT_FALSE(press("Level08")) << "a locked window does not take a tap";

  // The expected values come from the level's own record, so the checks below prove the copy into
  // Constants without depending on the wording of level 7.
  std::optional<LevelRecord> record = level_records::find(world, 7);
  ASSERT_TRUE(record);
  ASSERT_TRUE(press("Level07"));
  EXPECT_EQ(Constants::Selected_Level, 7);
  EXPECT_EQ(Constants::MissionTitle, record->Title);
  EXPECT_EQ(Constants::Objective, record->Objective);
  EXPECT_EQ(Constants::Intel, record->Intel);
  EXPECT_EQ(Constants::WinMessage, record->WinCaseMessage);
  EXPECT_EQ(Constants::FailMessage, record->FailCaseMessage);
  EXPECT_EQ(Constants::CashReward, record->CashCost);
  EXPECT_EQ(Constants::Level_XP, record->MinimumXP);
  EXPECT_EQ(Constants::LevelType, "Lvl");
  EXPECT_NEAR(energy(), 90, 0.5);
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
  // Everything above is set during the tap itself. Without the tutorial's delay, one frame is
  // enough to reach the loading scene.
  frames(1);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
  EXPECT_TRUE(reaches_gameplay());
}

TEST_F(PlayRoad, ASecondWindowTapWhileALevelLoadsChangesNothing) {
  finished_tutorial();
  prefs().set_int("EscapeLevel", 7);
  open_menu();
  press("Play");
  seconds(1);
  // Level 3 is unlocked too, so its button accepts the tap and only the start already under way
  // makes it do nothing. A second charge would leave 80.
  engine::Ref<engine::Button> other = window(3)->LevelButton.get();
  ASSERT_TRUE(press("Level07"));
  ASSERT_TRUE(other->press());  // the same frame, before the scene switches
  EXPECT_EQ(Constants::Selected_Level, 7);
  EXPECT_EQ(Constants::MissionTitle, level_records::find(world, 7)->Title);
  EXPECT_NEAR(energy(), 90, 0.5);
}

TEST_F(PlayRoad, ChapterTwoHoldsTheLevelsPastTwentyAndTheyAreComingSoon) {
  finished_tutorial();
  prefs().set_int("EscapeLevel", 21);
  open_menu();
  press("Play");
  seconds(1);
  ASSERT_NE(window(21), nullptr);
  EXPECT_EQ(window(1), nullptr);
  EXPECT_EQ(window(40)->LevelNumber->text, "40");
  EXPECT_TRUE(window(21)->LevelButton->interactable);
  EXPECT_FALSE(window(22)->LevelButton->interactable);

  ASSERT_TRUE(press("Level21"));
  EXPECT_TRUE(window(21)->IsSelected) << "the mark follows the level's place in its chapter";
  seconds(1);
  EXPECT_TRUE(shown("ComingSoon"));
  // A start from a window switches the scene within a frame, so the menu still being active a
  // second later shows that none was made.
  EXPECT_NEAR(energy(), 100, 1);
  EXPECT_EQ(world.active_scene(), "Menu");
  press("ComingSoonClose");
  seconds(1);
  EXPECT_TRUE(hidden("ComingSoon"));
}

TEST_F(PlayRoad, AWinReturnsToAMenuRebuiltThreeSecondsLater) {
  finished_tutorial();
  prefs().set_int("EscapeLevel", 7);
  open_menu();
  press("Play");
  seconds(1);
  press("Level07");
  ASSERT_TRUE(reaches_gameplay());

  LevelWinFail* result = show_won_result();
  ASSERT_NE(result, nullptr);
  const std::size_t entries = menu()->backStackSize();
  ASSERT_TRUE(press("MenuButton"));
  const double asked = now();
  ASSERT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 2));
  frames(1);
  EXPECT_TRUE(hidden("MainMenuBottomBar")) << "the rebuilt menu waits for the controller";
  // Timed from the press of MenuButton, not from the scene switch. Checking at 2.8 s and 3.8 s
  // leaves room on both sides of the three seconds.
  until([&] { return now() - asked >= 2.8; });
  EXPECT_TRUE(hidden("TopBar"));
  until([&] { return now() - asked >= 3.8; });
  EXPECT_TRUE(shown("TopBar"));
  EXPECT_TRUE(shown("MainMenuBottomBar"));
  EXPECT_EQ(menu()->backStackSize(), entries + 1);
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::MENU);

  // The new scene's screens took the slots of the destroyed ones.
  ASSERT_TRUE(press("Play"));
  seconds(1);
  EXPECT_TRUE(shown("LevelsEpisode"));
  // The manager must refer to the new scene's panel; a reference kept from before the level would
  // lead to a destroyed object.
  EXPECT_EQ(menu()->LevelsEpisode.get(), panel("LevelsEpisode"));
  ASSERT_TRUE(press("Level05"));
  EXPECT_TRUE(reaches_gameplay()) << "a start is possible again after the return";
}

TEST_F(PlayRoad, DuringTheTutorialRunTheResultScreenLeadsOnThroughNext) {
  open_menu();
  press("Play");
  ASSERT_TRUE(reaches_gameplay());
  LevelWinFail* result = show_won_result();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->MenuButton->active_self());
  ASSERT_TRUE(press("NextButton"));
  // Next goes from level 1 to 2 and fills Constants during the tap, before the scene changes a
  // frame later.
  EXPECT_EQ(Constants::Selected_Level, 2);
  EXPECT_EQ(Constants::MissionTitle, level_records::find(world, 2)->Title);
  frames(1);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
}

}  // namespace
