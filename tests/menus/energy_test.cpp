// Energy to play in the "Menu" scene: what the store reads back after the
// game was away, and its operations.
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/prefs.h"
#include "tests/menus/menu_fixture.h"

namespace {

using Energy = vtest::MenuTest;

// One row of the table: what was stored before the menu opens and what the bar should then read.
// The stored value is a fraction and the expected one a percentage, so 0.3 stands against 30.
struct Away {
  const char* what;
  float saved;
  double seconds_ago;  // negative: the clock was set back since
  bool has_close_time;
  float expected;
};

class EnergyAfterAway : public vtest::MenuTest, public ::testing::WithParamInterface<Away> {};

TEST_P(EnergyAfterAway, TheMenuOpensWithTheTimeAwayCredited) {
  const Away a = GetParam();
  // Written as a negated comparison so that NaN, for which every comparison is false, is still
  // saved. A plain saved >= 0 would skip it, and the row would test the same thing as a fresh
  // install.
  if (!(a.saved < 0)) PreferenceManager::setEnergyValue(a.saved);
  // The time is taken from the world's simulated clock, so the result does not depend on the
  // machine's. With -3600 the stored time lies an hour in the future, and nothing may be added or
  // taken away for it.
  if (a.has_close_time)
    prefs().set_string("gameclosetime", world.clock().now().plus_seconds(-a.seconds_ago).to_text());
  world.load_scene("Menu");
  frames(2);
  EXPECT_NEAR(energy(), a.expected, 0.1) << a.what;
}

// Refill runs at one point per six seconds, so 300 seconds add 50 to 30 and give 80. A day would
// add far more than is missing and stops at 100.
INSTANTIATE_TEST_SUITE_P(Cases, EnergyAfterAway,
                         ::testing::Values(Away{"five minutes away", 0.3f, 300, true, 80},
                                           Away{"a day away", 0.3f, 86400, true, 100},
                                           Away{"clock set back", 0.3f, -3600, true, 30},
                                           Away{"no close time", 0.3f, 0, false, 30},
                                           Away{"fresh install", -1, 0, false, 100},
                                           // Kept as NULL, read back as NaN: a full bar, not
                                           // one that never refills.
                                           Away{"no number saved",
                                                std::numeric_limits<float>::quiet_NaN(), 300, true,
                                                100}));

TEST_F(Energy, RefillsWhileTheMenuRunsAndAcrossAPause) {
  PreferenceManager::setEnergyValue(0.3f);
  PreferenceManager::setGameCloseTime();
  open_menu();  // about a second of refill
  const float start = energy();
  seconds(60);
  EXPECT_NEAR(energy(), start + 10, 0.1);
  world.application_pause(true);
  // Pausing must save at once. The store keeps a fraction, hence start / 100, and the ten points
  // of the past minute are 0.1.
  EXPECT_NEAR(PreferenceManager::getEnergyValue(), start / 100 + 0.1f, 0.002);
  // The clock moves on without any frames being run, so the 20 points for these 120 seconds can
  // come only from the credit on resuming. With the earlier 10 that makes 30.
  world.advance_clock(120);
  world.application_pause(false);
  EXPECT_NEAR(energy(), start + 30, 0.2);
}

TEST_F(Energy, ARestartCreditsTheTimeSinceTheQuit) {
  PreferenceManager::setEnergyValue(0.3f);
  PreferenceManager::setGameCloseTime();
  open_menu();
  world.application_quit();
  // Copied after the quit, so it includes whatever the quit wrote.
  std::map<std::string, engine::PrefValue> saved = prefs().all();
  const engine::DateTime closed = world.clock().now();
  {
    engine::World next;
    // The second world starts two minutes after the first one closed, which is the time away to be
    // credited.
    next.use_simulated_clock(closed.plus_seconds(120));
    for (const auto& [key, value] : saved) {
      engine::Prefs& p = next.service<engine::Prefs>();
      // A preference holds one type at a time, so at most one of these tests matches, and the
      // value is stored again under its own type.
      if (auto* f = std::get_if<float>(&value)) p.set_float(key, *f);
      if (auto* s = std::get_if<std::string>(&value)) p.set_string(key, *s);
      if (auto* i = std::get_if<int>(&value)) p.set_int(key, *i);
    }
    // The first run's store still lives in the fixture's world; the new run
    // must not take it for its own.
    EnergyManager::reset_for_tests();
    next.create("EnergyManager")->add<EnergyManager>();
    next.step_frames(1);
    // 30 plus 120 / 6 is 50. The tolerance covers the fraction of a point refilled while the first
    // menu was open.
    EXPECT_NEAR(EnergyManager::EnergyValue(), 50, 0.3);
  }
}

TEST_F(Energy, StoreOperationsKeepTheBarWithinItsBounds) {
  PreferenceManager::setEnergyValue(0.95f);
  world.load_scene("Menu");
  frames(1);
  // Five points are missing at six seconds each, which gives 30 seconds.
  EXPECT_NEAR(EnergyManager::TimeTillNextEnergy(), 30, 0.5);
  EnergyManager::incEnergy();  // 0.95 + 0.1 would pass a full bar
  // A step that would pass the full bar is refused outright, not cut down to 1, so the store still
  // reads 0.95.
  EXPECT_NEAR(PreferenceManager::getEnergyValue(), 0.95, 1e-4);
  PreferenceManager::setEnergyValue(0.4f);
  EnergyManager::incEnergy();
  EXPECT_NEAR(EnergyManager::energyValue, 0.5, 1e-4);
  EXPECT_NEAR(PreferenceManager::getEnergyValue(), 0.5, 1e-4);

  float raised = -1;
  EnergyManager::onEnergyUpdate.add([&](float f) { raised = f; });
  // The single argument is a percentage, while the static, the store and the listener all deal in
  // fractions: 30 goes in and 0.3 comes out.
  EnergyManager::SetEnergyValues(30);
  EXPECT_NEAR(EnergyManager::energyValue, 0.3, 1e-4);
  EXPECT_NEAR(raised, 0.3, 1e-4);
  // Here the value is 5 out of a maximum of 20, with 60 seconds per point: 15 points are missing,
  // so 900 seconds remain, and the stored fraction is 5 / 20 = 0.25.
  EnergyManager::SetEnergyValues(5, 20, 60);
  EXPECT_FLOAT_EQ(EnergyManager::EnergyValueMax(), 20);
  EXPECT_NEAR(EnergyManager::RemainingSeconds(), 15 * 60, 0.5);
  EXPECT_NEAR(PreferenceManager::getEnergyValue(), 0.25, 1e-4);
}

}  // namespace
