// The level screen's edges: chapters the records lack, rebuilt chapters,
// the scroll and the tutorial hints of the menu.
#include <gtest/gtest.h>

#include <limits>

#include "core/constants.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "level_content/orvant_menu_tutorial_manager.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "menus/episode_panel_data.h"
#include "menus/orvant_episode_info.h"
#include "menus/orvant_level_window.h"
#include "tests/menus/menu_fixture.h"

namespace {

// Reaches the episode screen the way a player does: progress is saved first, the menu is built
// over it, and Play brings the screen in. The tests then count level windows in the world or call
// the level manager directly.
class LevelScreen : public vtest::MenuTest {
 protected:
  // Both saved values must be in place before open_menu builds the scene. The result of the press
  // is not passed on, so a test has to check for itself what it needs from the screen.
  void open_episode_screen(int escape_level) {
    finished_tutorial();
    prefs().set_int("EscapeLevel", escape_level);
    open_menu();
    press("Play");
    seconds(1);
  }
  std::size_t window_count() { return world.find_objects_of_type<OrvantLevelWindow>(true).size(); }
};

TEST_F(LevelScreen, RebuildingAChapterLeavesOneWindowPerLevel) {
  open_episode_screen(7);
  ASSERT_EQ(window_count(), 20u);
  // Windows left behind by one rebuild would add up over the rounds, so the count of 20 after
  // three presses proves that each rebuild cleared the one before.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(press("Chapter1"));
    frames(1);
  }
  EXPECT_EQ(window_count(), 20u) << "the current level's window, kept under the marker, goes too";
  EXPECT_NE(world.find("MenuCanvas/CurrentLevelPosition/Level07"), nullptr);
  EXPECT_FALSE(press("Chapter2")) << "chapter 2 opens only past level 20";
}

TEST_F(LevelScreen, AChapterTheRecordsLackBuildsNothing) {
  open_episode_screen(7);
  // A refused chapter must leave the 20 windows already built in place, so the count is compared
  // with that of the open chapter and not with zero.
  levels()->GenerateLevelsPanelForEpisode(3);
  levels()->GenerateLevelsPanelForEpisode(0);
  frames(1);
  EXPECT_EQ(window_count(), 20u);
  EXPECT_EQ(levels()->EpisodeNum, 0);
  // These two calls have no expectation of their own: returning normally for an index outside the
  // records is all that is asked.
  levels()->LevelSelected(99);
  levels()->LevelSelected(-1);
  levels()->CurrentLevel = 60;
  levels()->OnPlayButtonPressed();  // no record for level 60: Constants keep their texts
  EXPECT_EQ(Constants::MissionTitle, "Dummy Title");
}

TEST_F(LevelScreen, WithoutARecordsFileThePlayRoadStillHolds) {
  // The root has to move before the menu is built, because the level records are looked up under
  // it.
  world.service<engine::Resources>().set_root(VOSTRAND_TEST_DATA "/resources/Levels");
  open_episode_screen(7);
  EXPECT_EQ(window_count(), 0u);
  EXPECT_TRUE(shown("LevelsEpisode"));
  EXPECT_EQ(world.active_scene(), "Menu");
}

// One row: the level made current and the x where ScrollToCurrent must leave the content.
struct Scroll {
  int level;
  float x;
};

class LevelScroll : public LevelScreen, public ::testing::WithParamInterface<Scroll> {};

TEST_P(LevelScroll, TheContentMovesToTheCurrentLevel) {
  open_episode_screen(1);
  OrvantLevelManager* screen = levels();
  engine::GameObject* content = screen->ContentWindow.get();
  // The odd start position makes both outcomes visible: an x still at 123 means no scroll took
  // place, and a y still at 4 means that only the x was moved.
  content->transform().set_local_position({123, 4, 5});
  screen->CurrentLevel = GetParam().level;
  screen->ScrollToCurrent();
  const engine::Vec3 p = content->transform().local_position();
  EXPECT_FLOAT_EQ(p.x, GetParam().x);
  EXPECT_FLOAT_EQ(p.y, 4);
}

// Level 2 leaves the content at 123, level 3 moves it to -300 and level 5 to -800. Level 30 ends
// at -300 like level 3, so x does not simply follow the level number.
INSTANTIATE_TEST_SUITE_P(Levels, LevelScroll,
                         ::testing::Values(Scroll{2, 123}, Scroll{5, -800}, Scroll{30, -300},
                                           Scroll{3, -300}));

// A hand-edited save still leaves a level to play.
TEST_F(LevelScreen, ASavedLevelOutsideTheGameStillOffersAPlayableLevel) {
  // Zero and negative levels fall back to 1, and 999 comes down to 21, the first level past
  // chapter 1. The smallest int is a row of its own because subtracting one from it or negating it
  // would overflow.
  for (auto [stored, current] :
       {std::pair{0, 1}, {-5, 1}, {std::numeric_limits<int>::min(), 1}, {999, 21}}) {
    SCOPED_TRACE(stored);
    open_episode_screen(stored);
    EXPECT_EQ(levels()->CurrentLevel, current);
    EXPECT_GT(window_count(), 0u);
    EXPECT_FALSE(logged("no chapter"));
    // Windows alone are not enough, since a chapter of locked ones would leave nothing to play; at
    // least one must be active.
    bool playable = false;
    for (auto* window : world.find_objects_of_type<OrvantLevelWindow>(true))
      playable = playable || window->IsActive;
    EXPECT_TRUE(playable);
  }
}

TEST_F(LevelScreen, TheLatestLevelCountsAsOneUntilTheGameplayTutorialIsDone) {
  // The same saved 6 answers 1 before the tutorial flag and 7 after it, and a saved 40 is held at
  // 20. The menu is not reloaded in between, so each call has to read the saved values anew.
  prefs().set_int("Latest_Level", 6);
  open_episode_screen(7);
  EXPECT_EQ(levels()->GetLatestLevel(), 1);
  OrvantTutorialPreferenceManager::SetHasBeenThroughGamePlayTutorial(true);
  EXPECT_EQ(levels()->GetLatestLevel(), 7);
  prefs().set_int("Latest_Level", 40);
  EXPECT_EQ(levels()->GetLatestLevel(), 20);
}

TEST_F(LevelScreen, AnEpisodePanelUnlocksOnlyOnceTheLatestLevelPassesIt) {
  prefs().set_int("Latest_Level", 20);
  open_episode_screen(20);
  std::vector<EpisodePanelData*> panels = world.find_objects_of_type<EpisodePanelData>(true);
  // An assertion and not an expectation, because the lines below index both panels.
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->Title, "EPISODE 1");
  EXPECT_TRUE(panels[0]->ActivePanel->active_self());
  EXPECT_FALSE(panels[1]->ActivePanel->active_self()) << "20 is not past 20";
}

// --- the menu tutorial ---------------------------------------------------------------------------

using MenuTutorial = vtest::MenuTest;

TEST_F(MenuTutorial, AFreshSavePointsAtPlayUntilTheFlagIsSaved) {
  open_menu();
  auto* tutorial = world.find_object_of_type<OrvantMenuTutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->PlayButton->active_self());
  EXPECT_TRUE(engine::Tweens::is_tweening(*tutorial->LevelButton));
  EXPECT_TRUE(logged("Welcome"));

  // Stopping the tween is not enough: cut off halfway, it would leave the button at an in-between
  // size, so the scale must be back at one.
  tutorial->ForceLevelStart();
  EXPECT_FALSE(engine::Tweens::is_tweening(*tutorial->LevelButton));
  EXPECT_EQ(tutorial->LevelButton->transform().local_scale(), engine::Vec3::one());
  EXPECT_TRUE(tutorial->LevelStart->active_self());
  EXPECT_FALSE(tutorial->PlayButton->active_self());

  OrvantTutorialPreferenceManager::SetHasBeenThroughMenuTutorial(true);
  // The saved flag is tested on a newly built menu. The old manager went with its scene, so the
  // pointer has to be looked up again before use.
  world.load_scene("Menu");
  frames(2);
  tutorial = world.find_object_of_type<OrvantMenuTutorialManager>();
  EXPECT_FALSE(tutorial->PlayButton->active_self());
  EXPECT_FALSE(engine::Tweens::is_tweening(*tutorial->LevelButton));
}

TEST_F(MenuTutorial, TheWeaponSwipeHintShowsTwoSecondsLaterAndSavesTheStoreFlag) {
  open_menu();
  auto* tutorial = world.find_object_of_type<OrvantMenuTutorialManager>();
  tutorial->ForceWeaponSwipe();
  // 1.9 seconds and then 2.1 in total close in on the two-second delay from both sides; the store
  // flag must not be saved before the hint is seen.
  seconds(1.9);
  EXPECT_FALSE(tutorial->WeaponSwipe->active_self());
  EXPECT_FALSE(OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorial());
  seconds(0.2);
  EXPECT_TRUE(tutorial->WeaponSwipe->active_self());
  EXPECT_TRUE(OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorial());
}

}  // namespace
