// "WaveLevel" from the helicopter drop to its result screen: the drop-off,
// a won wave with its medal by time, a car that reaches the base, the level
// grid and the rate-us count.
#include <gtest/gtest.h>

#include <cmath>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/hud_script_old.h"
#include "modes/wave/enemy_script_old.h"
#include "modes/wave/level_selection.h"
#include "modes/wave/lmc.h"
#include "modes/wave/move_heli.h"
#include "modes/wave/move_to_base.h"
#include "modes/wave/timer.h"
#include "tests/modes/wave/wave_fixture.h"

namespace {

using Medal = Constants::Medals;

// Plays the wave level in its own scene and checks what the player is left with at the end. Most
// cases call load() and let the helicopter and spawner run, while the two about the base call
// hold_the_wave() and send in a single car themselves. Outcomes are read from the result screen,
// the recorded analytics texts and the static values in Constants and LMC. Those statics are
// shared between cases, so the fixture resets them before each one.
class WaveFlow : public vtest::WaveLevelTest {};

TEST_F(WaveFlow, TheHelicopterDropsTheGunnerOffOnceAfterItsCircle) {
  load();
  MoveHeli* heli = world.find_object_of_type<MoveHeli>();
  ASSERT_TRUE(heli);
  engine::GameObject& gunnerObject = gunner()->game_object();
  // The count starts after the two frames load() has already run; -1 means the circle is not
  // finished yet.
  int frame = 0, circled_at = -1, arrivals = 0;
  bool was_active = gunnerObject.active_self();
  EXPECT_FALSE(was_active);
  while (frame < 60 * 40) {
    frames(1);
    ++frame;
    if (circled_at < 0 && heli && heli->onceDone) circled_at = frame;
    // A plain pointer is not told when its object is destroyed, so the search of the scene is what
    // clears it, and the null check after the loop rests on that.
    if (heli && !world.find_object_of_type<MoveHeli>()) heli = nullptr;
    const bool active = gunnerObject.active_self();
    // Adds one only on a change from off to on, so a gunner dropped twice would count 2 even if he
    // ended up active.
    arrivals += active && !was_active;
    was_active = active;
  }
  // 130 / 0.2 = 650 frames, and the margin of 3 takes in the frames run by load().
  EXPECT_NEAR(circled_at, 650, 3) << "130 degrees at 0.2 a frame";
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(heli, nullptr) << "the helicopter is gone after the drop-off";
  EXPECT_TRUE(shown(gunner()->guns)) << "the spawner shows the guns at the drop-off";
  const engine::Vec3 at = gunnerObject.transform().position();
  EXPECT_NEAR(at.x, 0, 1e-3);
  EXPECT_NEAR(at.z, 0, 1e-3) << "at the record's StandAndDeliver start position";
  EXPECT_EQ(Constants::totalEnemies, 3) << "level 1 of the unlocking scheme";
}

TEST_F(WaveFlow, FiringTheGunWinsTheWaveWithAMedalForItsTime) {
  load();
  // The circle alone takes about 650 frames, near 11 seconds at 60 a second, so 40 leaves room for
  // the flight around it.
  ASSERT_TRUE(until([&] { return gunner()->game_object().active_self(); }, 40));
  auto& hands = world.service<engine::InputDriver>();
  ASSERT_TRUE(until(
      [&] {
        // One press every 15 frames, and only while a tagged enemy exists, so the gun is fired
        // through its button as a player would.
        if (world.time().frame_count() % 15 == 0 && world.find_with_tag("enemy"))
          hands.press_ui_button("WaveFireButton");
        return shown(result()->game_object());
      },
      120));
  LevelCompleteFailScript* screen = result();
  const double played = gunner()->timer->seconds;
  EXPECT_GT(played, 1);
  // The time depends on how the shots land, so the medal is worked out here: 3 enemies give gold
  // up to 3 x 10 = 30 s and silver up to 3 x 16 = 48 s. The count is written in because
  // totalEnemies is back at 0 by now.
  const Medal medal = played <= 30 ? Medal::GOLD : played <= 48 ? Medal::SILVER : Medal::BRONZE;
  EXPECT_EQ(screen->MEDAL, medal) << played << " s against 3 enemies";
  EXPECT_TRUE(shown(screen->WinText));
  EXPECT_TRUE(shown(screen->MedalsRoot));
  EXPECT_FALSE(shown(screen->FailText));
  EXPECT_FALSE(shown(screen->btnRetry));
  EXPECT_TRUE(shown(screen->btnContinue));
  // The three flags add up as 0 or 1 each, so a sum of 1 rules out both a missing medal and a
  // second one.
  EXPECT_EQ(shown(screen->GoldMedal) + shown(screen->SilverMedal) + shown(screen->BrawnsMedal), 1);
  EXPECT_TRUE(shown(medal == Medal::GOLD     ? screen->GoldMedal
                    : medal == Medal::SILVER ? screen->SilverMedal
                                             : screen->BrawnsMedal));
  EXPECT_TRUE(reported("Mission1:Success"));
  EXPECT_FALSE(reported("Mission1:Fail"));
  EXPECT_EQ(PreferenceManager::getLevelNumber(), 1);
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LEVELFAILCOMPLETE);
  EXPECT_EQ(Constants::totalEnemies, 0);
  EXPECT_EQ(Constants::totalSpawn, 0);
  EXPECT_EQ(LMC::g_enemyUnitsRemaining, 0) << "every unit died";
}

TEST_F(WaveFlow, ACarThatReachesTheBaseLosesTheLevel) {
  hold_the_wave();
  EnemyScript_old* car = spawner()->spawn(LMC::HUMV, 100);
  ASSERT_TRUE(car);
  ASSERT_TRUE(until([&] { return shown(result()->game_object()); }, 40));
  // The reason is written on a text under the car itself, not on the result screen.
  auto* reason = car->game_object().get_in_children<engine::TextMesh>();
  ASSERT_TRUE(reason);
  EXPECT_EQ(reason->text, "ENEMIES REACHED THE TARGET ... \n LEVEL FAILED");
  EXPECT_GT(car->transform().position().z, 21) << "stopped at the base, not at the gunner";
  LevelCompleteFailScript* screen = result();
  EXPECT_TRUE(Constants::isGameOver);
  EXPECT_TRUE(shown(screen->FailText));
  EXPECT_TRUE(shown(screen->btnRetry));
  EXPECT_FALSE(shown(screen->btnContinue));
  EXPECT_FALSE(shown(screen->WinText));
  EXPECT_TRUE(reported("Mission1:Fail"));
  EXPECT_FALSE(reported("Mission1:Success"));
  EXPECT_TRUE(logged("target.gameObject.transform.tag = Building"));
}

TEST_F(WaveFlow, ACarWithNoHudToTellFailsNothingAtTheBase) {
  hold_the_wave();
  EnemyScript_old* car = spawner()->spawn(LMC::HUMV, 100);
  ASSERT_TRUE(car);
  // Cleared before the car arrives, so the contact happens with nobody to pass the failure to.
  car->game_object().get<MoveToBase>()->hudscript = engine::Ref<HudScript_old>();
  // No result screen will come, so the logged contact is the sign that the car got there.
  ASSERT_TRUE(until([&] { return logged("target.gameObject.transform.tag = Building"); }, 40));
  // Gives a late failure time to appear; checked at once, the lines below could pass too early.
  seconds(3);
  EXPECT_FALSE(shown(result()->game_object()));
  EXPECT_EQ(car->game_object().get_in_children<engine::TextMesh>()->text, "");
  EXPECT_FALSE(reported("Mission1:Fail"));
}

TEST_F(WaveFlow, MedalByTimeAgainstTheLevelsEnemies) {
  struct Case {
    int enemies;
    float seconds;
    Medal medal;
  };
  // Both limits are inclusive and the cases sit on either side of them: with 10 enemies, 100 s is
  // gold and 101 silver, 160 silver and 161 bronze. With no enemies both limits are 0, so one
  // second already means bronze.
  for (Case c : {Case{10, 0, Medal::GOLD}, Case{10, 100, Medal::GOLD}, Case{10, 101, Medal::SILVER},
                 Case{10, 160, Medal::SILVER}, Case{10, 161, Medal::BRONZE},
                 Case{0, 0, Medal::GOLD}, Case{0, 1, Medal::BRONZE}, Case{3, 30, Medal::GOLD},
                 Case{3, 48, Medal::SILVER}, Case{3, 49, Medal::BRONZE}}) {
    // calculateMedals takes only the time and gets the enemy count from this static, so it has to
    // be set first.
    Constants::totalEnemies = c.enemies;
    EXPECT_EQ(LevelCompleteFailScript::calculateMedals(c.seconds), c.medal)
        << c.enemies << " enemies, " << c.seconds << " s";
  }
}

TEST_F(WaveFlow, TheGridOffersOnlyTheSavedLevelsButton) {
  load();
  struct Case {
    int saved, button;
  };
  // There are ten buttons, so a saved level of 15 falls back to the tenth.
  for (Case c : {Case{1, 1}, Case{7, 7}, Case{10, 10}, Case{15, 10}}) {
    SCOPED_TRACE(c.saved);
    PreferenceManager::setLevelNumber(c.saved);
    result()->game_object().set_active(true);
    engine::GameObject* gridObject = result()->LevelSelectionPanel.get();
    // The saved number is already written, so going off and on enables the grid afresh with it on
    // every pass.
    gridObject->set_active(false);
    gridObject->set_active(true);
    frames(1);
    auto* grid = gridObject->get<LevelSelection>();
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* b = grid->levels[i].get();
      // Saved levels count from 1 and the list from 0: level 7 is index 6.
      const bool on = i == c.button - 1;
      EXPECT_EQ(b->get<engine::Collider>()->enabled(), on) << "button " << i + 1;
      EXPECT_EQ(b->get_in_children<engine::TextMesh>()->text,
                on ? std::to_string(grid->currentLevel) : "");
    }
    EXPECT_EQ(grid->currentLevel, std::min(c.saved, 10));
  }
}

TEST_F(WaveFlow, EveryThirdResultOfAnUnratedPlayerAsksForARating) {
  load();
  // The unrated pass comes first because the rated mark stays for the rest of the case.
  for (bool rated : {false, true}) {
    SCOPED_TRACE(rated);
    if (rated) PreferenceManager::HasRatedUs(true);  // any call marks the game rated
    Constants::RATEUS_COUNTER = 0;
    std::vector<bool> asked;
    for (int n = 1; n <= 6; ++n) {
      // Switched off by hand, so a true below comes from this opening and not from an earlier one.
      result()->rateUs->set_active(false);
      result()->game_object().set_active(true);
      asked.push_back(result()->rateUs->active_self());
      result()->game_object().set_active(false);
    }
    const std::vector<bool> expected =
        rated ? std::vector<bool>(6, false)
              : std::vector<bool>{false, false, true, false, false, true};
    EXPECT_EQ(asked, expected);
  }
}

TEST_F(WaveFlow, ContinuingResetsTheRunAndHidesTheStartPosition) {
  load();
  frames(1);
  // Values a fresh run would not have, so finding 0 and false later proves that OnNext cleared
  // them.
  Constants::kill_count_soldier = 4;
  LMC::gameplayOver = true;
  result()->game_object().set_active(true);
  result()->OnNext();
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
  EXPECT_EQ(Constants::kill_count_soldier, 0);
  EXPECT_FALSE(LMC::gameplayOver);
  EXPECT_FALSE(result()->game_object().active_self());
  // find() passes over inactive objects, so null here means switched off.
  EXPECT_FALSE(world.find("SADStartingPos0")) << "hidden";
}

}  // namespace
