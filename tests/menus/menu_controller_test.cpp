// The menu controller's back stack and slots, the energy pop-up and the top
// bar, driven on the real "Menu" scene.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/services/adverts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/get_more_energy_script.h"
#include "menus/new_store_script.h"
#include "menus/orvant_level_window.h"
#include "tests/menus/menu_fixture.h"

namespace {

using MenuController = vtest::MenuTest;

// Back undoes what Play did to both sets of panels: those it brought in slide out, and those it
// sent away return.
TEST_F(MenuController, BackFromTheEpisodeScreenBringsTheMainMenuBack) {
  finished_tutorial();
  open_menu();
  press("Play");
  seconds(1);
  ASSERT_TRUE(shown("LevelsEpisode"));
  ASSERT_TRUE(press("Back"));
  seconds(1);
  EXPECT_TRUE(hidden("LevelsEpisode"));
  EXPECT_TRUE(hidden("LevelScreenBottomBar"));
  EXPECT_TRUE(hidden("BackButton"));
  EXPECT_TRUE(shown("BG"));
  EXPECT_TRUE(shown("MainMenuBottomBar"));
  EXPECT_FALSE(menu()->isPlayButtonPressed);
}

// The main bar is itself an entry on the back stack, so the first Back takes it away and leaves
// the stack empty. A second Back then finds nothing to undo; the top bar is not part of that entry
// and stays.
TEST_F(MenuController, BackRightAfterStartClosesTheMainBarAndThenDoesNothing) {
  open_menu();
  menu()->OnBackPressed();
  seconds(1);
  EXPECT_TRUE(hidden("MainMenuBottomBar"));
  EXPECT_EQ(menu()->backStackSize(), 0u);
  menu()->OnBackPressed();
  seconds(1);
  EXPECT_TRUE(hidden("MainMenuBottomBar"));
  EXPECT_TRUE(shown("TopBar"));
}

TEST_F(MenuController, AnEntryWhosePanelWasDestroyedIsSkipped) {
  finished_tutorial();
  open_menu();
  press("Play");
  seconds(1);
  // The panel goes while its entry is still on the back stack. The frame lets the destruction take
  // effect, after which the controller's slot tests as false, and Back must step over it.
  world.destroy(&panel("LevelsEpisode")->game_object());
  frames(1);
  EXPECT_FALSE(menu()->LevelsEpisode);
  menu()->OnBackPressed();  // the device back key's road
  seconds(1);
  EXPECT_TRUE(shown("MainMenuBottomBar")) << "the live panels of the entry still move";
  EXPECT_TRUE(shown("BG"));
}

TEST_F(MenuController, AControllerWithoutAMenuSkipsItsEmptySlots) {
  // The scene holds one empty object and no menu, so Instance() has to supply the controller
  // itself and its panel slots have nothing to point to.
  world.register_scene("Bare", 30, [](engine::World& w) { w.create("Nothing"); });
  world.load_scene("Bare");
  frames(1);
  MainMenuManager* controller = MainMenuManager::Instance();
  frames(2);
  EXPECT_NE(Constants::Current_Scene, Constants::Android_Scene::MENU)
      << "the back key must not act on a menu that is not there";
  // Each handler normally moves panels or starts a level. Here they only have to return, and the
  // two seconds afterwards give delayed work time to run before the scene is checked.
  controller->OnPlayNew();
  controller->OnEnergyPressed();
  controller->OnBackPressed();
  controller->OnEpisode(1);
  controller->OnStoreButtonPressed();
  controller->OnLevelUpScreen();
  seconds(2);
  EXPECT_EQ(world.active_scene(), "Bare");
}

// The first controller outlives the scene change, but the objects it pointed to do not. The
// newcomer must therefore pass on its references before it goes, or the survivor would be left
// without a marker for the current level.
TEST_F(MenuController, ASecondMenuControllerGivesWayAndHandsOverItsSceneReferences) {
  open_menu();
  MainMenuManager* kept = menu();
  world.load_scene("Menu");
  frames(2);
  EXPECT_EQ(MainMenuManager::existing(), kept);
  EXPECT_EQ(world.find_objects_of_type<MainMenuManager>().size(), 1u);
  EXPECT_EQ(kept->currentLevelPosition.get(), world.find("MenuCanvas/CurrentLevelPosition"));
  // The spawn and energy managers follow the same rule: a second load of the menu must not leave
  // two of either.
  EXPECT_EQ(world.find_objects_of_type<SceneSpawnManager>().size(), 1u);
  EXPECT_EQ(world.find_objects_of_type<EnergyManager>().size(), 1u);
}

// --- the energy pop-up ---------------------------------------------------------------------------

class EnergyPopUp : public vtest::MenuTest {
 protected:
  // Opens the pop-up by either road with a twentieth of a bar, too little to start a level.
  // Without the tutorial flag Play itself runs into the pop-up; with it Play leads to the episode
  // screen and Level02 does. The low value and the close time must be saved before the menu opens.
  // A failed ASSERT leaves only this helper, not the calling test.
  void open_low(bool from_episode_screen) {
    PreferenceManager::setEnergyValue(0.05f);
    PreferenceManager::setGameCloseTime();
    if (from_episode_screen) {
      finished_tutorial();
      prefs().set_int("EscapeLevel", 3);
    }
    open_menu();
    press("Play");
    if (from_episode_screen) {
      seconds(1);
      ASSERT_TRUE(press("Level02"));
    }
    seconds(1);
    ASSERT_TRUE(shown("Energy"));
  }
  GetMoreEnergyScript* popup() { return world.find_object_of_type<GetMoreEnergyScript>(); }
};

TEST_F(EnergyPopUp, ItTellsTheMinutesLeftPlusOne) {
  open_low(false);
  // 0.05 of a bar and about two seconds of refill: 569 s left, so 9 whole minutes, plus one.
  EXPECT_EQ(popup()->energyTime->text, "10");
  EXPECT_NE(popup()->energyFillText->text.find("YOUR ENERGY WILL REFILL IN"), std::string::npos);
  EXPECT_TRUE(popup()->energyFillButton->active_self());
  // The refill happens behind the open pop-up, so its texts are refreshed by hand. In the full
  // state the time becomes a single space, not an empty string.
  EnergyManager::FillEnergy();
  popup()->UpdateEnergyStats();
  EXPECT_EQ(popup()->energyFillText->text, "YOUR ENERGY IS CURRENTLY FULL");
  EXPECT_EQ(popup()->energyTime->text, " ");
  EXPECT_FALSE(popup()->energyFillButton->active_self());
}

// Cancel and the back key leave the same screen behind, whichever screen opened the pop-up.
struct WayOut {
  // False stands for Play on the main menu, true for a level button on the episode screen.
  bool from_episode_screen;
  // True leaves by the controller's OnBackPressed, false by the pop-up's Cancel button.
  bool back_key;
};

// Joins open_low with the table of ways, so each row runs the whole round trip in a fresh world.
class EnergyPopUpWayOut : public EnergyPopUp, public ::testing::WithParamInterface<WayOut> {};

TEST_P(EnergyPopUpWayOut, RestoresTheBarsOfTheScreenItCameFrom) {
  const WayOut way = GetParam();
  open_low(way.from_episode_screen);
  // Each round closes the pop-up, checks the screen behind it and opens it again, so the second
  // round starts from a screen that Back or Cancel restored.
  for (int round = 0; round < 2; ++round) {
    if (way.back_key)
      menu()->OnBackPressed();
    else
      ASSERT_TRUE(press("Cancel"));
    seconds(1);
    EXPECT_TRUE(hidden("Energy")) << round;
    EXPECT_TRUE(shown("TopBar")) << round;
    // The flag is the expected value itself: the episode screen and its back button show only if
    // the pop-up came from there, and the main bar shows only if it did not.
    EXPECT_EQ(shown("LevelsEpisode"), way.from_episode_screen) << round;
    EXPECT_EQ(shown("BackButton"), way.from_episode_screen) << round;
    EXPECT_EQ(shown("MainMenuBottomBar"), !way.from_episode_screen) << round;
    // Once more from the same screen: the second way out must not lose track of it.
    if (way.from_episode_screen)
      ASSERT_TRUE(press("Level02"));
    else
      ASSERT_TRUE(press("Play"));
    seconds(1);
    ASSERT_TRUE(shown("Energy")) << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, EnergyPopUpWayOut,
                         ::testing::Values(WayOut{false, false}, WayOut{false, true},
                                           WayOut{true, false}, WayOut{true, true}));

TEST_F(EnergyPopUp, AFinishedVideoFillsTheBarAndASkippedOneDoesNot) {
  open_low(false);
  auto& ads = world.service<engine::Adverts>();
  // The outcome has to be set before the press, since the press starts the video; the frames
  // afterwards let the result arrive.
  ads.set_rewarded_result(engine::AdResult::Skipped);
  ASSERT_TRUE(press("EnergyFillButton"));
  frames(3);
  // The bar runs from 0 to 100 and began at 5. The limit of 10 leaves room for the slow refill but
  // not for a reward.
  EXPECT_LT(energy(), 10);
  EXPECT_TRUE(logged("The ad was skipped before reaching the end."));
  seconds(1);
  EXPECT_TRUE(shown("Energy")) << "a skipped video leaves the pop-up open";

  ads.set_rewarded_result(engine::AdResult::Finished);
  ASSERT_TRUE(press("EnergyFillButton"));
  frames(3);
  EXPECT_NEAR(energy(), 100, 0.1);
  // The saved value is a share of the bar, so the 100 above is stored as 1.
  EXPECT_FLOAT_EQ(PreferenceManager::getEnergyValue(), 1);
  seconds(1);
  EXPECT_TRUE(hidden("Energy"));
  EXPECT_TRUE(shown("MainMenuBottomBar"));
}

TEST_F(EnergyPopUp, WithoutAReadyVideoTheRefillButtonDoesNothing) {
  open_low(false);
  auto& ads = world.service<engine::Adverts>();
  ads.set_rewarded_ready(false);
  // The press result is ignored on purpose of the check: what counts is that no video was shown
  // and the bar did not fill.
  press("EnergyFillButton");
  frames(3);
  EXPECT_EQ(ads.videos_shown(), 0);
  EXPECT_LT(energy(), 10);
}

// --- the top bar ------------------------------------------------------------------------------

TEST_F(MenuController, TheTopBarShowsTheBalanceLevelAndEnergy) {
  // The balances are saved before the menu opens so that the bar shows them from its first build.
  PreferenceManager::setPlayerCash(4321);
  PreferenceManager::setPlayerCoins(77);
  PreferenceManager::setEnergyValue(0.5f);
  open_menu();
  TopBarScript* bar = TopBarScript::Instance.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->PlayerCash->text, "4321");
  EXPECT_EQ(bar->PlayerCoins->text, "77");
  EXPECT_EQ(bar->LevelupValue->text, std::to_string(PreferenceManager::getXP_LEVEL()));
  // The tolerance covers the refill while the menu opens: about one second at a sixth of a
  // percent, or 0.0017 of the bar.
  EXPECT_NEAR(bar->EnergyBar->fill_amount(), 0.5, 0.01);
  EnergyManager::SetEnergyValues(25);
  EXPECT_NEAR(bar->EnergyBar->fill_amount(), 0.25, 1e-4) << "the bar follows the store's updates";
  ASSERT_TRUE(press("EnergyButton"));
  seconds(1);
  EXPECT_TRUE(shown("Energy"));
}

TEST_F(MenuController, TheGunShopOpensFromTheEpisodeScreenAndBackBringsTheScreenBack) {
  finished_tutorial();
  open_menu();
  auto* shop = world.find_object_of_type<NewStoreScript>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(menu()->StoreMenu.get(), shop) << "the menu's shop fills the controller's slot";
  std::vector<AnimateTweenUsingPositionArray*> shop_panels;
  // The shop slides in as four separate panels; collecting them lets one loop check that they
  // arrive and leave together.
  for (auto* slot : {&shop->CategoryScreenUpgrdaesection, &shop->GunsModel,
                     &shop->ButtonsCategorySection, &shop->MachineBottomBar})
    shop_panels.push_back(slot->get());
  // Target 0 is the shown spot and target 1 the hidden one, as in the fixture's shown and hidden,
  // but here for panels held by pointer.
  auto at = [](AnimateTweenUsingPositionArray* p, int i) {
    return (p->transform().local_position() - p->positionTarget[i]).length() < 1;
  };
  press("Play");
  seconds(1);
  ASSERT_TRUE(shown("LevelsEpisode"));
  // A known start for the event path, so that opening the shop must turn "Menu" into
  // "Menu:Gunshop".
  Constants::EventFlowString2 = "Menu";

  ASSERT_TRUE(press("StoreButton"));
  seconds(1.5);  // the gun models slide out and back in as the first gun shows
  EXPECT_TRUE(Constants::StoreFromMenu);
  EXPECT_TRUE(hidden("LevelsEpisode"));
  for (auto* p : shop_panels) EXPECT_TRUE(at(p, 0));
  EXPECT_EQ(Constants::EventFlowString, "Gunshop");
  EXPECT_EQ(Constants::EventFlowString2, "Menu:Gunshop");
  EXPECT_TRUE(logged("Gunshop"));

  menu()->OnBackButtonPressed();
  seconds(1);
  EXPECT_TRUE(shown("LevelsEpisode"));
  for (auto* p : shop_panels) EXPECT_TRUE(at(p, 1));
}

}  // namespace
