// The small scripts around the level screen, in the real "Menu": the button
// that starts the selected level at once, the holding screen that goes on to
// the menu, and the stand-alone refill timer the gun shop waits on.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/prefs/prefs.h"
#include "menus/energy_manager.h"
#include "menus/generic_timer.h"
#include "menus/level_play_script.h"
#include "menus/wait_scene.h"
#include "tests/menus/menu_fixture.h"

namespace {

using ScreenScripts = vtest::MenuTest;

// The level starts whatever energy is left: the button charges one level's
// cost with no test first, and the bar never goes below empty.
TEST_F(ScreenScripts, LevelPlayChargesALevelAndStartsTheSelectedLevelThroughLoading) {
  struct Case {
    float energy;  // saved fraction of a full bar
    float after;   // shown energy once charged
  } cases[] = {{1.0f, 90}, {0.15f, 5}, {0.05f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    PreferenceManager::setEnergyValue(c.energy);
    open_menu();
    EnergyManager::SetEnergyValues(c.energy * EnergyManager::EnergyValueMax());
    Constants::Selected_Level = 6;
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    Constants::Current_Scene = Constants::Android_Scene::MENU;
    engine::GameObject* play = world.create("LevelPlay");
    auto* button = play->add<engine::Button>();
    button->bind(play->add<LevelPlayScript>(), "OnLevelPlay");
    frames(1);
    ASSERT_TRUE(button->press());
    EXPECT_NEAR(energy(), c.after, 0.05);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
    EXPECT_EQ(Constants::Selected_Level, 6);
    ASSERT_TRUE(until([&] { return world.active_scene() == "LoadingScene"; }, 1));
    ASSERT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 10));
  }
}

TEST_F(ScreenScripts, TheHoldingScreenGoesOnToTheMenuOneSecondAfterItStarts) {
  world.register_scene("Holding", 91, [](engine::World& w) { w.create("Wait")->add<WaitScene>(); });
  world.load_scene("Holding");
  ASSERT_TRUE(until([&] { return world.find("Wait") != nullptr; }, 1));
  frames(1);  // its start
  const double started = now() - world.options().frame_time;
  ASSERT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 3));
  EXPECT_NEAR(now() - started, 1.0, 0.05);
  EXPECT_NE(world.find_object_of_type<MainMenuManager>(true), nullptr);
}

class RefillTimer : public vtest::MenuTest {
 protected:
  // As a scene sets its fields before the object wakes.
  GenericTimer* timer(const std::string& id, float seconds = 600) {
    engine::GameObject* o = world.create("Timer" + id);
    o->set_active(false);
    auto* t = o->add<GenericTimer>();
    if (!id.empty()) t->id = id;
    t->maxSecToCompleteTimer = seconds;
    o->set_active(true);
    return t;
  }
  float saved(const std::string& id) {
    return prefs().get_float("adrenalineValueGeneric" + id, -1);
  }
};

TEST_F(RefillTimer, FillsInGameTimeAndHoldsAtFull) {
  GenericTimer* t = timer("Shop");
  seconds(60);
  EXPECT_NEAR(t->TimerPercentage(), 0.1f, 0.002);
  EXPECT_NEAR(t->TimerValue(), 10, 0.2);
  EXPECT_FLOAT_EQ(t->TimerValueMax(), 100);
  EXPECT_NEAR(t->RemainingSeconds(), 540, 1);
  seconds(600);
  EXPECT_FLOAT_EQ(t->TimerPercentage(), 1);
  EXPECT_FLOAT_EQ(t->RemainingSeconds(), 0);
  EXPECT_FLOAT_EQ(t->secondsPlayed, 600) << "held at the full time";
  EXPECT_FLOAT_EQ(saved("Shop"), -1) << "filling by time alone saves nothing";
  t->FillTimer();
  EXPECT_FLOAT_EQ(saved("Shop"), 1);
}

// A pause saves only the fraction under the timer's own key; coming back
// credits the time since the close time the energy store saved, never more
// than a full timer and nothing for a clock set back.
TEST_F(RefillTimer, APauseSavesTheFractionAndTheResumeCreditsTheTimeAway) {
  struct Case {
    const char* what;
    double closed_ago;  // seconds; negative: the clock was set back since
    bool has_close_time;
    float expected;
  } cases[] = {
      {"two minutes away", 120, true, 0.5f},
      {"an hour away", 3600, true, 1.0f},
      {"clock set back", -300, true, 0.3f},
      {"no close time", 0, false, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().remove("gameclosetime");
    GenericTimer* t = timer(c.what);
    t->FillTimer();
    t->secondsPlayed = 180;  // 0.3 of 600 s
    frames(1);
    world.application_pause(true);
    EXPECT_NEAR(saved(c.what), 0.3f, 0.001);
    EXPECT_EQ(prefs().get_string("gameclosetime", "none"), "none")
        << "the timer leaves the close time to the energy store";
    if (c.has_close_time)
      prefs().set_string("gameclosetime",
                         world.clock().now().plus_seconds(-c.closed_ago).to_text());
    world.application_pause(false);
    EXPECT_NEAR(t->TimerPercentage(), c.expected, 0.002);
    world.destroy(&t->game_object());
    frames(1);
  }
}

TEST_F(RefillTimer, OneWithoutAnIdSavesUnderNullAndEachIdKeepsItsOwn) {
  GenericTimer* unnamed = timer("");
  GenericTimer* shop = timer("Shop", 100);
  seconds(25);
  world.application_quit();
  EXPECT_NEAR(saved("null"), 25.0f / 600, 0.002);
  EXPECT_NEAR(saved("Shop"), 0.25f, 0.002);
  EXPECT_TRUE(logged("Hook for android"));
  EXPECT_TRUE(logged("GenericTimer Shop: back from background"));
  EXPECT_NE(unnamed, nullptr);
  EXPECT_NE(shop, nullptr);
}

TEST_F(RefillTimer, ASavedFractionIsReadWhenItWakesAndItOutlivesTheScene) {
  prefs().set_float("adrenalineValueGenericShop", 0.75f);
  GenericTimer* t = timer("Shop");
  EXPECT_FLOAT_EQ(t->TimerPercentage(), 0.75f);
  EXPECT_FLOAT_EQ(t->timerValuePreviousSession, 0.75f);
  frames(1);
  open_menu();
  ASSERT_EQ(world.find_object_of_type<GenericTimer>(), t) << "kept across the load";
  EXPECT_GT(t->TimerPercentage(), 0.75f) << "and still counting";
}

// The gun shop's upgrade wait in the real menu takes up where the last run left it.
TEST_F(RefillTimer, TheMenusUpgradeTimerTakesUpItsOwnSavedFraction) {
  prefs().set_float("adrenalineValueGenericGunUpgrade", 0.5f);
  open_menu();
  GenericTimer* t = world.find_object_of_type<GenericTimer>(true);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->id, "GunUpgrade");
  EXPECT_NEAR(t->TimerPercentage(), 0.5f + 1.0f / 600, 0.002) << "half, and a second of the menu";
  EXPECT_NEAR(t->RemainingSeconds(), 299, 0.5);
}

}  // namespace
