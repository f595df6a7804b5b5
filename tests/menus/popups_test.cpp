// The menu's pop-ups and decorations: the level-up pop-up at a level's end,
// the rate-us answers, the background guards and the gun turntable.
#include <gtest/gtest.h>

#include <string>

#include "core/methods.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/input_driver.h"
#include "engine/net/url_opener.h"
#include "engine/ui/text.h"
#include "level_flow/filler_bar.h"
#include "level_flow/hud_script.h"
#include "menus/coming_soon_new_levels.h"
#include "menus/medals_bar.h"
#include "menus/rate_us_script.h"
#include "menus/workshop_touch_handler.h"
#include "tests/menus/menu_fixture.h"

namespace {

// Opens the menu or a level, triggers a pop-up or decoration by a button, a direct call or a
// simulated touch, lets game time pass and checks the outcome. Sliding panels are judged by their
// position through at(), the guards by their active state. Preferences written before the scene
// loads set up the case, and the parameterised tests repeat the same steps for each rating answer
// and each first-time value.
class Popups : public vtest::MenuTest {
 protected:
  // By path from an active root, switched-off objects too.
  engine::GameObject* at_path(const std::string& path) {
    // Only the root goes through world.find; the rest is looked up below it. "MenuCanvas/RateUs"
    // splits at index 10 into "MenuCanvas" and "RateUs", and a path without a slash returns the
    // root itself.
    const std::size_t cut = path.find('/');
    engine::GameObject* root = world.find(path.substr(0, cut));
    if (!root || cut == std::string::npos) return root;
    engine::Transform* t = root->transform().find(path.substr(cut + 1));
    return t ? &t->game_object() : nullptr;
  }
  std::string label(const std::string& path) {
    engine::GameObject* o = world.find(path);
    engine::Text* t = o ? o->get<engine::Text>() : nullptr;
    return t ? t->text : "<no label>";
  }
  // A panel object's place: at its shown or its hidden spot.
  bool at(const std::string& path, int entry) {
    // Entry 0 of positionTarget is the shown spot and entry 1 the hidden one, matched to within
    // one unit. A missing object gives false for both, so a wrong path cannot pass as hidden.
    engine::GameObject* o = world.find(path);
    auto* p = o ? o->get<AnimateTweenUsingPositionArray>() : nullptr;
    return p && (p->transform().local_position() - p->positionTarget[entry]).length() < 1;
  }
};

TEST_F(Popups, ALevelUpAtTheLevelsEndShowsInTheHudGrantsACoinAndProceedHidesIt) {
  prefs().set_int("EscapeLevel", 4);
  prefs().set_int("endTutorial", 3);
  open_menu();
  ASSERT_TRUE(press("Play"));
  ASSERT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 5));
  seconds(1);  // the pop-up registers with the controller half a second in
  // The second argument is the balance assumed when no coins are saved yet; the check below
  // compares the difference, not a total.
  const int coins = prefs().get_int("PlayerCoins", 24);
  HudScript* hud = Constants::getHud();
  ASSERT_NE(hud, nullptr);
  hud->lvlComplete();
  seconds(2.9);
  EXPECT_EQ(label("HUDCanvas/LevelUp/LevelNo"), "2");
  EXPECT_EQ(label("HUDCanvas/LevelUp/LevelUpReward"), "1");
  EXPECT_TRUE(at("HUDCanvas/LevelUp", 0)) << "the pop-up shows";
  EXPECT_EQ(PreferenceManager::getPlayerCoins() - coins, 1);
  const std::size_t entries = menu()->backStackSize();
  ASSERT_TRUE(press("Proceed"));
  seconds(1);
  EXPECT_TRUE(at("HUDCanvas/LevelUp", 1)) << "Proceed hides it";
  EXPECT_EQ(menu()->backStackSize(), entries) << "and closes no menu screen";
}

// What one answer must lead to. RateNever stops the prompt without opening the store, so
// Has_Rated_Us at 1 means "do not ask again" and not that the player rated.
struct RateAnswer {
  const char* button;
  bool opens_store;
  bool stops_prompt;
};

class RateUs : public Popups, public ::testing::WithParamInterface<RateAnswer> {};

TEST_P(RateUs, EachAnswerClosesThePopUp) {
  world.settings().set("storePageUrl", "https://store.example.test/vostrand");
  open_menu();
  menu()->onRateUs();
  seconds(1);
  ASSERT_TRUE(at("MenuCanvas/RateUs", 0));
  ASSERT_TRUE(press(GetParam().button));
  seconds(1);
  EXPECT_TRUE(at("MenuCanvas/RateUs", 1));
  const auto& opened = world.service<engine::UrlOpener>().opened();
  EXPECT_EQ(opened.size(), GetParam().opens_store ? 1u : 0u);
  if (GetParam().opens_store) {
    EXPECT_EQ(opened.front(), "https://store.example.test/vostrand");
  }
  EXPECT_EQ(prefs().get_int("Has_Rated_Us"), GetParam().stops_prompt ? 1 : 0);
  // Asked again (Maybe leaves it eligible), it comes back on screen.
  menu()->onRateUs();
  // Calling onRateUs() directly brings the pop-up back even after RateYes or RateNever set
  // Has_Rated_Us to 1, so this call does not depend on that mark.
  seconds(1);
  EXPECT_TRUE(at("MenuCanvas/RateUs", 0));
}

INSTANTIATE_TEST_SUITE_P(Answers, RateUs,
                         ::testing::Values(RateAnswer{"RateYes", true, true},
                                           RateAnswer{"RateMaybe", false, false},
                                           RateAnswer{"RateNever", false, true}),
                         [](const auto& info) { return std::string(info.param.button); });

class MenuGuards : public Popups, public ::testing::WithParamInterface<int> {};

TEST_P(MenuGuards, StepInOneByOneOnlyAfterTheFirstLevels) {
  prefs().set_int("gamePlayFirstTime", GetParam());
  world.load_scene("Menu");
  int shown_last = 0;
  for (int i = 0; i < 6; ++i) {
    seconds(0.95);
    int shown = 0;
    for (int g = 1; g <= 3; ++g)
      shown += at_path("MenuGuards/MenuGuard" + std::to_string(g))->active_self();
    // The 0.95 s step is just over the shortest gap of 0.9 s: at most one guard is out after 0.95
    // s and two after 1.9 s. From the third step on, the bound holds simply because there are
    // three guards.
    EXPECT_LE(shown, i + 1) << "one guard at a time, at least 0.9 s apart";
    shown_last = shown;
  }
  // Three waits of at most 1.9 s: all three are out by 5.7 s.
  EXPECT_EQ(shown_last, GetParam() == 1 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(FirstTime, MenuGuards, ::testing::Values(0, 1));

TEST_F(Popups, AHundredPixelDragTurnsTheTurntableUnlessTheGameIsPaused) {
  open_menu();
  engine::GameObject* table = at_path("MenuCanvas/Store/ShopModels/SniperGunSection/Turntable");
  ASSERT_NE(table, nullptr);
  auto& driver = world.service<engine::InputDriver>();
  driver.touch_begin(0, {300, 400});
  frames(1);
  driver.touch_move(0, {400, 400});
  frames(1);
  // 100 px x 1/60 s x sensitivity 7.
  EXPECT_NEAR(table->get<WorkshopTouchHandler>()->rotationX, 11.6667, 1e-3);
  EXPECT_NEAR(table->transform().local_euler_angles().y, 11.6667, 1e-2);
  // The finger stays down and moves another 100 px; if that counted while paused, rotationX would
  // reach 23.3333.
  Methods::pauseGame();
  driver.touch_move(0, {500, 400});
  frames(1);
  EXPECT_NEAR(table->get<WorkshopTouchHandler>()->rotationX, 11.6667, 1e-3);
  Methods::resumeGame();
  // Disabled before any frame runs after the resume, so it is this call and no longer the pause
  // that holds the angle. It also switches the turntable's camera off.
  table->get<WorkshopTouchHandler>()->disableTouchHandler();
  driver.touch_move(0, {600, 400});
  frames(1);
  EXPECT_NEAR(table->get<WorkshopTouchHandler>()->rotationX, 11.6667, 1e-3);
  EXPECT_FALSE(
      at_path("MenuCanvas/Store/ShopModels/SniperGunSection/Turntable/WorkshopCam")->active_self());
}

TEST_F(Popups, TheComingSoonMessageShowsForThreeSeconds) {
  open_menu();
  world.find("MenuCanvas/ComingSoon")->get<ComingSoonNewLevels>()->ShowComingSoonMsg();
  seconds(1);
  EXPECT_TRUE(shown("ComingSoon"));
  // The checks fall 1, 2.5 and 4 s after the call, so the last one leaves a second for the panel
  // to go away.
  seconds(1.5);
  EXPECT_TRUE(shown("ComingSoon")) << "still up before 3 s";
  seconds(1.5);
  EXPECT_TRUE(hidden("ComingSoon"));
}

TEST_F(Popups, TheCashBarShowsTheSavedCashEachTimeItIsSwitchedOn) {
  prefs().set_int("PlayerCash", 4321);
  open_menu();
  engine::GameObject* bar = world.find("MenuCanvas/TopBar/MedalsBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->get<medalsBar>()->value, 4321);
  prefs().set_int("PlayerCash", 50);
  // Saving new cash does not reach the bar by itself; switching it off and on makes it read the
  // preference again, from 4321 to 50.
  bar->set_active(false);
  bar->set_active(true);
  EXPECT_FLOAT_EQ(bar->get<medalsBar>()->value, 50);
}

}  // namespace
