// The older 3D menu "MainMenu": the tutorial road of Play, the level and mode
// screens, Back down to quitting, the energy refill for coins, riot buttons
// and the two older selectors beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/main_menu_scene.h"
#include "engine/physics/collider.h"
#include "engine/services/analytics.h"
#include "engine/ui/text_mesh.h"
#include "menus/main_menu.h"
#include "tests/menus/menu_fixture.h"

namespace {

// Plays the older menu from a save prepared by each test: progress goes into the store,
// open_main_menu builds the scene from it, and presses lead on to a level. The list of loaded
// scenes lets a test see which road a start took, even when a scene on the way is already gone.
class OlderMenuTest : public vtest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Riot levels are played elsewhere; here it is enough that one is loaded.
    if (!world.has_scene(Constants::SceneName::Riot))
      world.register_scene(Constants::SceneName::Riot, 71,
                           [](engine::World& w) { w.create("RiotStandIn"); });
    // The hook notes each load as it happens, since the active scene alone would not show that
    // "LoadingScene" was passed through.
    world.on_scene_loaded = [this](const std::string& name) { loads.push_back(name); };
  }

  void open_main_menu() {
    world.load_scene(content::kMainMenuSceneName);
    frames(2);
    ASSERT_EQ(world.active_scene(), content::kMainMenuSceneName);
  }
  // Back to a fresh save and the start values of the run, for the next row of a table.
  void restart() {
    // Only the saved and shared values go back; the open scene stays as it was. A row must
    // therefore call this first, then save its own values, then open the menu again.
    prefs().clear();
    Constants::reset_for_tests();
    world.service<engine::AnalyticsRecorder>().clear();
    loads.clear();
  }
  // Marks the first how_many tutorials as done, in the order they are played: 2 marks movement and
  // fight, so the third level is next. The count must stay between 0 and 5, the length of the
  // list.
  void finish_tutorials(int how_many = 5) {
    const char* flags[] = {"MovementTutorial", "FightTutorial", "FireTutorial", "CartTutorial",
                           "SuperMoveTutorial"};
    for (int i = 0; i < how_many; ++i) prefs().set_int(flags[i], 1);
  }
  MainMenu* main_menu() { return world.find_object_of_type<MainMenu>(); }
  // Paths below the menu's root object.
  engine::GameObject* find(const std::string& path) { return world.find("MainMenu/" + path); }
  // Asks for the whole chain of parents, so an object that is switched on under a switched-off
  // parent counts as not active.
  bool active(const std::string& path) {
    engine::GameObject* g = find(path);
    return g && g->active_in_hierarchy();
  }
  // Spot 0 is shown and 1 is hidden. The slide must be over when this is asked, as the tolerance
  // is only a hundredth of a unit.
  bool at_spot(const std::string& path, int spot) {
    engine::GameObject* g = find(path);
    auto* p = g ? g->get<AnimateTweenUsingPositionArray>() : nullptr;
    return p && (p->transform().local_position() - p->positionTarget[spot]).length() < 0.01f;
  }
  std::string mesh_text(const std::string& path) {
    engine::GameObject* g = find(path);
    auto* t = g ? g->get<engine::TextMesh>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Counts exact texts, so an event sent twice can be told from one sent once.
  int event_count(const std::string& text) {
    auto texts = world.service<engine::AnalyticsRecorder>().design_texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  bool loaded(const std::string& name) {
    return std::find(loads.begin(), loads.end(), name) != loads.end();
  }
  // Play with every tutorial done, then the riot level screen.
  void open_riot_screen() {
    finish_tutorials();
    open_main_menu();
    ASSERT_TRUE(press("MainMenu/Play"));
    // The mode buttons appear a moment after Play, between 0.2 and 0.3 seconds, so the riot button
    // cannot be pressed at once.
    seconds(0.5);
    ASSERT_TRUE(press("ModeObj/Riot"));
    seconds(1.5);
    ASSERT_TRUE(at_spot("RiotLevelScreen", 0));
  }

  // Names of the loaded scenes in order, repeats included; restart empties it between rows.
  std::vector<std::string> loads;
};

TEST_F(OlderMenuTest, AFreshSaveOwnsAndHoldsTheFirstGunAndOpensLevelOne) {
  open_main_menu();
  EXPECT_EQ(prefs().get_int("LVL1", 0), 1);
  EXPECT_EQ(prefs().get_int("ITEM_BOUGHT1", 0), 1);
  EXPECT_EQ(prefs().get_int("ITEM_EQUIPPED", 0), 1);
  EXPECT_EQ(mesh_text("TopBar/Coin/CoinCurrency"), "24");
  EXPECT_EQ(mesh_text("TopBar/Cash/CashCurrency"), "1200");
  EXPECT_TRUE(world.service<engine::AnalyticsRecorder>().contains("SplashStart:MainMenuScreen"));

  // The hero model holds the equipped gun only.
  restart();
  prefs().set_int("ITEM_EQUIPPED", 3);
  open_main_menu();
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(active("Player/Weapon" + std::to_string(n)), n == 3) << "weapon " << n;
}

TEST_F(OlderMenuTest, PlayStartsTheFirstTutorialLevelStillToPlayTwoSecondsLater) {
  struct Case {
    int done;
    int level;
  };
  // With n tutorials done, Play must pick level n + 1, from a fresh save up to the last tutorial.
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
    SCOPED_TRACE("tutorials done: " + std::to_string(c.done));
    restart();
    finish_tutorials(c.done);
    open_main_menu();
    ASSERT_TRUE(press("MainMenu/Play"));
    // Just short of the two-second delay and then just past it: the load must not come early or
    // late.
    seconds(1.9);
    EXPECT_FALSE(loaded("LoadingScene"));
    seconds(0.2);
    EXPECT_TRUE(loaded("LoadingScene"));
    EXPECT_EQ(Constants::Selected_Level, c.level);
    EXPECT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 10));
    // Checked again after the loading scene, which must hand the chosen level on unchanged.
    EXPECT_EQ(Constants::Selected_Level, c.level);
  }
}

TEST_F(OlderMenuTest, PlayAfterTheTutorialsShowsTheChapterOfTheSavedLevelAndBackTwiceQuits) {
  finish_tutorials();
  prefs().set_int("EscapeLevel", 15);
  open_main_menu();
  ASSERT_TRUE(press("MainMenu/Play"));
  frames(1);
  // Saved level 15 lies in the second group of ten, so buttons 11 to 20 show and the others are
  // off.
  for (int n = 1; n <= content::kMainMenuEscapeButtons; ++n)
    EXPECT_EQ(active("LevelScreen/" + std::to_string(n)), n >= 11 && n <= 20) << "button " << n;
  EXPECT_EQ(main_menu()->currentView, MainMenu::LEVELS);
  // The mode buttons are held back while the screen starts to slide; these two checks place their
  // appearance between 0.2 and 0.3 seconds.
  seconds(0.2);
  EXPECT_FALSE(active("LevelsMain/ModeObj"));
  seconds(0.1);
  EXPECT_TRUE(active("LevelsMain/ModeObj"));
  seconds(1);
  EXPECT_TRUE(at_spot("LevelsMain", 0));
  EXPECT_TRUE(at_spot("BackButton", 0));

  ASSERT_TRUE(press("BackButton/Back"));
  seconds(1);
  EXPECT_EQ(main_menu()->currentView, MainMenu::START);
  EXPECT_TRUE(at_spot("LevelsMain", 1));
  EXPECT_TRUE(active("Play"));
  EXPECT_FALSE(world.quit_requested());
  // The first Back led from the levels to the start view; from there the next one has nowhere to
  // return to and asks to quit.
  ASSERT_TRUE(press("BackButton/Back"));
  EXPECT_TRUE(world.quit_requested());
}

TEST_F(OlderMenuTest, BackWhileTheEnergyPanelIsOpenOnlyClosesIt) {
  open_main_menu();
  ASSERT_TRUE(press("MainMenu/TopBar/Energy/EnergyButton"));
  seconds(1);
  EXPECT_TRUE(at_spot("Energy", 0));
  // The menu is at its start view, where Back would otherwise quit, so the open panel has to take
  // the press first.
  ASSERT_TRUE(press("BackButton/Back"));
  seconds(1);
  EXPECT_TRUE(at_spot("Energy", 1));
  EXPECT_FALSE(world.quit_requested());
}

TEST_F(OlderMenuTest, TheRefillCostsTwentyThreeCoinsAndNeverTakesThemForNothing) {
  struct Case {
    int coins;
    float energy;  // share of a full bar
    int coins_after;
    float energy_after;
  };
  // 23 coins are just enough and leave 0, 40 leave 17, and 22 are one short and buy nothing. On a
  // full bar the coins must stay even though there are enough.
  for (Case c : {Case{23, 0.5f, 0, 1.0f}, Case{40, 0.5f, 17, 1.0f}, Case{22, 0.5f, 22, 0.5f},
                 Case{23, 1.0f, 23, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, bar at " + std::to_string(c.energy));
    restart();
    prefs().set_int("PlayerCoins", c.coins);
    open_main_menu();
    // Set after the menu is open, so the bar holds the row's share when the panel is opened a
    // moment later.
    EnergyManager::SetEnergyValues(c.energy * EnergyManager::EnergyValueMax());
    ASSERT_TRUE(press("MainMenu/TopBar/Energy/EnergyButton"));
    seconds(1);
    const bool full = c.energy >= 1;
    EXPECT_EQ(active("Energy/EnergyFillButton"), !full);
    if (full) {
      EXPECT_EQ(mesh_text("Energy/EnergyFillText"), "YOUR ENERGY IS CURRENTLY FULL");
      // A full bar has no refill button to press; the handler does nothing either.
      main_menu()->OnEnergyRefillPressed();
    } else {
      EXPECT_EQ(mesh_text("Energy/EnergyTime"), "6");  // 300 s to go: five minutes, plus one
      ASSERT_TRUE(press("MainMenu/Energy/EnergyFillButton"));
    }
    seconds(1);
    EXPECT_EQ(prefs().get_int("PlayerCoins", -1), c.coins_after);
    // The bar refills by itself meanwhile, a sixth of a percent a second.
    EXPECT_NEAR(EnergyManager::EnergyPercentage(), c.energy_after, 0.01);
    EXPECT_EQ(mesh_text("TopBar/Coin/CoinCurrency"), std::to_string(c.coins_after));
    // The panel closes after a press on the refill button even if the coins were too few. Only on
    // the full bar, where the handler does nothing, does it stay open.
    EXPECT_EQ(at_spot("Energy", 1), !full);
  }
}

TEST_F(OlderMenuTest, ALevelStartWithoutEnoughEnergyOpensTheEnergyPanelAndSpendsNothing) {
  open_riot_screen();
  // A start costs a tenth of the bar and this leaves a twentieth. The tolerance below is for the
  // refill over the wait: three seconds add about 0.005.
  EnergyManager::SetEnergyValues(5);
  const float before = EnergyManager::EnergyPercentage();
  ASSERT_TRUE(press("RiotLevelScreen/1/Active"));
  seconds(3);
  EXPECT_NEAR(EnergyManager::EnergyPercentage(), before, 0.01);
  EXPECT_TRUE(main_menu()->isEnergyView);
  EXPECT_TRUE(at_spot("Energy", 0));
  EXPECT_EQ(world.active_scene(), content::kMainMenuSceneName);
}

TEST_F(OlderMenuTest, ARiotButtonStartsItsLevelStraightInTheRiotSceneAndLockedOnesNothing) {
  prefs().set_int("RiotLevel", 3);
  open_riot_screen();
  // With riot level 3 saved, the buttons from 4 on are locked, and their hidden "Active" part must
  // refuse the press.
  for (int n = 4; n <= content::kMainMenuRiotButtons; ++n) {
    SCOPED_TRACE("riot button " + std::to_string(n));
    EXPECT_TRUE(active("RiotLevelScreen/" + std::to_string(n) + "/Locked"));
    EXPECT_FALSE(press("RiotLevelScreen/" + std::to_string(n) + "/Active"));
  }
  const float before = EnergyManager::EnergyPercentage();
  ASSERT_TRUE(press("RiotLevelScreen/3/Active"));
  frames(1);
  // The tenth is taken on the press itself, before the scene changes. The second check, after the
  // scene change, would show it being taken twice; its wider margin allows for up to five seconds
  // of refill, about 0.008.
  EXPECT_NEAR(EnergyManager::EnergyPercentage(), before - 0.1f, 0.001);
  ASSERT_TRUE(until([&] { return world.active_scene() == Constants::SceneName::Riot; }, 5));
  EXPECT_NEAR(EnergyManager::EnergyPercentage(), before - 0.1f, 0.01);
  EXPECT_EQ(Constants::Selected_Level, 3);
  EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::RIOT);
  // Riot goes straight to its scene, unlike Survival and Escape, which pass through the loading
  // scene.
  EXPECT_FALSE(loaded("LoadingScene"));
  EXPECT_EQ(event_count("SplashStart:MainMenuScreen:PlayButtonMainMenu:MissionScreen:Mission3"), 1);
}

TEST_F(OlderMenuTest, SurvivalStartsItsOneLevelInTheGameplaySceneThroughTheLoadingScene) {
  finish_tutorials();
  open_main_menu();
  ASSERT_TRUE(press("MainMenu/Play"));
  seconds(0.5);
  const float before = EnergyManager::EnergyPercentage();
  ASSERT_TRUE(press("ModeObj/Survival"));
  frames(1);
  EXPECT_NEAR(EnergyManager::EnergyPercentage(), before - 0.1f, 0.001);
  ASSERT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 10));
  EXPECT_TRUE(loaded("LoadingScene"));
  EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::SURVIVAL);
  // Survival has a single level, so the choice must be 1 whatever the other modes have saved.
  EXPECT_EQ(Constants::Selected_Level, 1);
}

TEST_F(OlderMenuTest, TheModeCaptionsShowEachModesSavedLevelAndTheSurvivalCounts) {
  prefs().set_int("EscapeLevel", 21);
  prefs().set_int("RiotLevel", 4);
  // The last run of 12 beats the saved best of 9, so building the menu has to raise the best to
  // 12, both in the caption and in the store.
  prefs().set_int("SurvLast", 12);
  prefs().set_int("SurvMax", 9);
  finish_tutorials();
  open_main_menu();
  ASSERT_TRUE(press("MainMenu/Play"));
  seconds(1);
  EXPECT_EQ(mesh_text("LevelsMain/ModeObj/Escape/LevelValue"), "21");
  // At Escape level 21 the bar is at full length, a scale of 1.
  EXPECT_FLOAT_EQ(find("LevelsMain/ModeObj/Escape/LevelBar")->transform().local_scale().x, 1.0f);
  EXPECT_EQ(mesh_text("LevelsMain/ModeObj/Riot/LevelValue"), "4");
  EXPECT_EQ(mesh_text("LevelsMain/ModeObj/Survival/SurvMax"), "12");
  EXPECT_EQ(mesh_text("LevelsMain/ModeObj/Survival/SurvLast"), "12");
  EXPECT_EQ(prefs().get_int("SurvMax", 0), 12);
}

TEST_F(OlderMenuTest, EscapeButtonsShowTheirStarsAndTheSavedLevelAsSelected) {
  finish_tutorials();
  prefs().set_int("EscapeLevel", 4);
  // The key is the level followed by the star, so "STARS21" is star 1 of level 2, not a star of
  // level 21. Two keys light two stars and leave the third off.
  prefs().set_int("STARS21", 1);
  prefs().set_int("STARS22", 1);
  open_main_menu();
  ASSERT_TRUE(press("MainMenu/Play"));
  seconds(0.5);
  ASSERT_TRUE(press("ModeObj/Escape"));
  seconds(1.5);
  EXPECT_TRUE(active("LevelScreen/2/Star1"));
  EXPECT_TRUE(active("LevelScreen/2/Star2"));
  EXPECT_FALSE(active("LevelScreen/2/Star3"));
  // Levels below the saved one are active, the saved one shows as selected in place of active, and
  // the next is locked.
  EXPECT_TRUE(active("LevelScreen/2/Active"));
  EXPECT_FALSE(active("LevelScreen/4/Active"));
  EXPECT_TRUE(active("LevelScreen/4/Selected"));
  EXPECT_TRUE(active("LevelScreen/5/Locked"));
  ASSERT_TRUE(press("LevelScreen/4/Selected"));
  ASSERT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 10));
  EXPECT_EQ(Constants::Selected_Level, 4);
  EXPECT_TRUE(loaded("LoadingScene"));
}

TEST_F(OlderMenuTest, TheOlderSelectorsOpenWhatTheSavedProgressAllows) {
  // Escape level 8 puts the player at experience level 3, 15 at level 5.
  prefs().set_int("EscapeLevel", 8);
  open_main_menu();
  // The locks below depend on the experience level, so a wrong level stops the test here and does
  // not fail every check after it.
  ASSERT_EQ(PreferenceManager::getXP_LEVEL(), 3);
  // The switched-off collider is what keeps the button from being pressed; the caption and the
  // lock only show it.
  EXPECT_FALSE(find("EpisodeButton")->get<engine::Collider>()->enabled());
  EXPECT_EQ(mesh_text("EpisodeButton/Caption"), "UNLOCK AT LEVEL 5");
  EXPECT_TRUE(active("EpisodeButton/LockSprite"));
  EXPECT_TRUE(active("Chapters/Chapter1Enabled"));
  EXPECT_FALSE(active("Chapters/Chapter1Disabled"));
  EXPECT_FALSE(active("Chapters/Chapter2Enabled"));
  EXPECT_TRUE(active("Chapters/Group1"));
  EXPECT_FALSE(active("Chapters/Group2"));
  // Open groups are stacked in depth, the first at -0.1 and the second at -0.2.
  EXPECT_FLOAT_EQ(find("Chapters/Group1")->transform().local_position().z, -0.1f);

  // The same screen again, one step further: level 5 opens the episode button and chapter 2, while
  // chapter 3 stays locked.
  restart();
  prefs().set_int("EscapeLevel", 15);
  open_main_menu();
  ASSERT_EQ(PreferenceManager::getXP_LEVEL(), 5);
  EXPECT_TRUE(find("EpisodeButton")->get<engine::Collider>()->enabled());
  EXPECT_FALSE(active("EpisodeButton/LockSprite"));
  EXPECT_EQ(mesh_text("EpisodeButton/Caption"), "");
  EXPECT_TRUE(active("Chapters/Chapter1Enabled"));
  EXPECT_TRUE(active("Chapters/Chapter2Enabled"));
  EXPECT_FALSE(active("Chapters/Chapter2Disabled"));
  EXPECT_FALSE(active("Chapters/Chapter3Enabled"));
  EXPECT_TRUE(active("Chapters/Chapter3Disabled"));
  EXPECT_TRUE(active("Chapters/Group1"));
  EXPECT_TRUE(active("Chapters/Group2"));
  EXPECT_FALSE(active("Chapters/Group3"));
  EXPECT_FLOAT_EQ(find("Chapters/Group2")->transform().local_position().z, -0.2f);
}

}  // namespace
