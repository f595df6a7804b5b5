// The level's handler in "WaveLevel": the start position by the record's
// mission type, one outside its list, no record at all, the record it brings
// in test mode, and the win.
#include <gtest/gtest.h>

#include <optional>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "modes/wave/level_switch_handler.h"
#include "modes/wave/lmc.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Mission = LevelData::MissionType;

// Drives the LevelSwitchHandler of the loaded level by hand: placing the gunner, reporting the win
// and supplying a test record. Each test first calls hold_the_wave() and then changes
// LMC::currentLevelData or the handler's own lvlData, since the handler decides from these two.
class WaveStart : public vtest::WaveLevelTest {
 protected:
  LevelSwitchHandler* handler() { return world.find_object_of_type<LevelSwitchHandler>(); }
};

TEST_F(WaveStart, TheGunnerStartsWhereTheRecordsMissionPutsHim) {
  struct Case {
    const char* name;
    std::optional<Mission> mission;
    int index;
    engine::Vec3 at;
    bool logged;
  };
  // No start position lies here, so a gunner still standing at this point shows that the handler
  // refused to move him.
  const engine::Vec3 away{7, 0, 7};
  for (const Case& c : {Case{"StandAndDeliver", Mission::StandAndDeliver, 0, {0, 0, 0}, false},
                        Case{"PointAtoB", Mission::PointAtoB, 0, {0, 0, -20}, false},
                        Case{"index outside the list", Mission::StandAndDeliver, 3, away, true},
                        Case{"negative index", Mission::PointAtoB, -1, away, true},
                        Case{"no level record", std::nullopt, 0, away, true}}) {
    SCOPED_TRACE(c.name);
    app::reset_game_statics();
    // The log is cleared for each case, or a warning from an earlier one would count for this one.
    world.log().clear();
    hold_the_wave();
    LevelSwitchHandler* h = handler();
    if (c.mission) {
      LMC::currentLevelData->missionType = *c.mission;
      // Both lists get the same index, so whichever one the mission type selects is tested with
      // it.
      h->lvlData.SADLevelPosition = h->lvlData.PABLevelPosition = c.index;
    } else {
      LMC::currentLevelData.reset();
    }
    gunner()->transform().set_position(away);
    h->setStartingPosition();
    const engine::Vec3 p = gunner()->transform().position();
    EXPECT_NEAR(p.x, c.at.x, 1e-3);
    EXPECT_NEAR(p.z, c.at.z, 1e-3);
    EXPECT_EQ(logged("LevelSwitchHandler:"), c.logged);
    if (!c.logged) {
      h->startMovement();
      EXPECT_NEAR(gunner()->transform().position().z, c.at.z, 1e-3) << "the drop-off keeps it";
    }
  }
}

TEST_F(WaveStart, TheWinSavesTheLevelAndEndsItOnce) {
  hold_the_wave();
  Constants::Selected_Level = 1;
  handler()->OnLevelComplete();
  // The second call must change nothing: the success event is counted below and has to appear
  // exactly once.
  handler()->OnLevelComplete();
  EXPECT_EQ(PreferenceManager::getLevelNumber(), 1);
  EXPECT_FALSE(shown(gunner()->guns));
  ASSERT_TRUE(until([&] { return shown(result()->game_object()); }, 5));
  int wins = 0;
  // Adds one for each matching event, as the comparison converts to 0 or 1.
  for (const auto& t : design()) wins += t == "Mission1:Success";
  EXPECT_EQ(wins, 1);
}

TEST_F(WaveStart, OnlyInTestModeDoesTheHandlerBringItsOwnRecord) {
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    hold_the_wave();
    LevelSwitchHandler* h = handler();
    h->lvlData.missionType = Mission::PointAtoB;
    LMC::currentLevelData.reset();
    LMC::isTestMode = testMode;
    // Switching the component off and on runs its enabling step again, now with the record gone.
    // Only with the test mode on may it fill the gap, from its own lvlData.
    h->set_enabled(false);
    h->set_enabled(true);
    ASSERT_EQ(LMC::currentLevelData.has_value(), testMode);
    if (testMode) {
      EXPECT_EQ(LMC::currentLevelData->missionType, Mission::PointAtoB);
      EXPECT_EQ(LMC::currentLevelData->enemyCount, h->lvlData.enemyCount);
    }
  }
}

}  // namespace
