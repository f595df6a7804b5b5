// The level's end: the win and fail timelines, what each saves, the end
// latch, the result screen's buttons and the pause panel.
#include <gtest/gtest.h>

#include <limits>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/net/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level_content/bonus.h"
#include "level_content/bonus_pickup.h"
#include "level_flow/level_end_latch.h"
#include "menus/energy_manager.h"
#include "menus/services/leader_board_manager.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using vtest::HudSceneTest;

// A cash drop lying in the level, worth `value`.
engine::GameObject* cash_drop(engine::World& world, int value) {
  engine::GameObject* drop = world.create("Drop");
  drop->set_tag("CashBonus");
  auto* bonus = drop->add<Bonus>();
  bonus->bonusType = Bonus::BonusType::CASH;
  bonus->value = value;
  return drop;
}

// An empty reference counts as not active, and so does an object under a hidden parent.
// EXPECT_TRUE therefore proves the reference is set and the object shows, while EXPECT_FALSE also
// passes for a reference that was never filled.
bool active(const engine::Ref<engine::GameObject>& o) {
  return o && o->active_in_hierarchy();
}

TEST_F(HudSceneTest, WinTimelineStopsTheHeroShowsTheResultAndRestoresTheMusic) {
  Constants::Selected_Level = 7;
  Constants::isGameOver = true;  // the level runs
  const double t0 = now();
  hud->lvlComplete();
  EXPECT_TRUE(Constants::isLevelComplete);
  // The flag reads the other way round from its name: it is true while the level runs, and the end
  // of the level clears it.
  EXPECT_FALSE(Constants::isGameOver);

  seconds(0.45);
  EXPECT_TRUE(controller->enabled());
  seconds(0.1);
  EXPECT_FALSE(controller->enabled()) << "controls off 0.5 s after the win";
  EXPECT_FLOAT_EQ(hero->get<engine::Animator>()->get_float("Translate"), 0);

  // From here on the waits compare the clock with t0 instead of adding up seconds(), so the
  // overrun of one wait does not shift the next check.
  until([&] { return now() - t0 >= 1.95; });
  EXPECT_FALSE(result->game_object().active_self());
  EXPECT_TRUE(guards[0]->active_self());
  until([&] { return now() - t0 >= 2.05; });
  EXPECT_TRUE(result->game_object().active_self()) << "result screen 2 s after the win";
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LEVELFAILCOMPLETE);
  EXPECT_FALSE(guards[0]->active_self());
  EXPECT_FALSE(guards[1]->active_self());
  EXPECT_TRUE(hud->getLevelOver());
  EXPECT_TRUE(active(result->WinTitle));
  EXPECT_FALSE(active(result->LoseTitle));
  EXPECT_FALSE(active(hud->hudItems));

  until([&] { return now() - t0 >= 2.95; });
  // The fixture starts the music at 0.2, so the later 0.69 can only come from the win timeline
  // setting it.
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  until([&] { return now() - t0 >= 3.05; });
  EXPECT_FLOAT_EQ(music->volume, 0.69f) << "music back 3 s after the win";

  EXPECT_TRUE(designed("Mission7:Success"));
  EXPECT_TRUE(
      designed("SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:Mission7:Success"));
}

// The saved level is the highest one open to the player. Winning 7 with 7 saved opens 8, replaying
// 7 with 9 saved leaves 9, and 21 is the ceiling, so winning 21 stays at 21.
TEST_F(HudSceneTest, EscapeLevelRisesOnlyWhenTheSavedLevelIsWonAndStopsAt21) {
  struct Case {
    int saved, won, expected;
  };
  for (Case c : {Case{7, 7, 8}, Case{9, 7, 9}, Case{21, 21, 21}}) {
    PreferenceManager::setEscapeLevel(c.saved);
    Constants::Selected_Level = c.won;
    // The latch lets only the first end of a level through. Without reopening it, the second and
    // third wins would be ignored, and both cases would still pass because they expect no change.
    LevelEndLatch::of(world).reopen();
    hud->lvlComplete();
    EXPECT_EQ(PreferenceManager::getEscapeLevel(), c.expected) << "saved " << c.saved;
  }
}

// The health values sit in pairs on either side of the borders: 67 earns three stars and 66 two,
// 34 earns two and 33 one.
TEST_F(HudSceneTest, StarsFollowTheHealthLeftAndNeverClearEarlierOnes) {
  struct Case {
    float health;
    int stars;
  };
  int level = 3;
  for (Case c : {Case{100, 3}, Case{67, 3}, Case{66, 2}, Case{34, 2}, Case{33, 1}, Case{5, 1}}) {
    // Each case gets a level of its own, 4 for the first up to 9 for the last, because stars once
    // saved stay and would leak into the next case.
    Constants::Selected_Level = ++level;
    health->health = c.health;
    health->freezeMe = false;
    LevelEndLatch::of(world).reopen();
    hud->lvlComplete();
    EXPECT_EQ(Constants::StarsEarned, c.stars) << "health " << c.health;
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(PreferenceManager::getLevelStars(level, k), k <= c.stars ? 1 : 0)
          << "health " << c.health << " star " << k;
    // Stars are numbered from 1, so the key ending in 0, "STARS40" for level 4, must never be
    // written.
    EXPECT_EQ(pref("STARS" + std::to_string(level) + "0"), 0);
  }
  // A weaker win of a level won before keeps the stars it had.
  Constants::Selected_Level = 4;
  // Health 10 earns one star, but the first case won level 4 at full health with three. Star 3
  // still reading 1 shows that a win only adds stars.
  health->health = 10;
  LevelEndLatch::of(world).reopen();
  hud->lvlComplete();
  EXPECT_EQ(PreferenceManager::getLevelStars(4, 3), 1);
}

TEST_F(HudSceneTest, AHeroHiddenByAnEndingStillEarnsTheStarsOfHisHealth) {
  Constants::Selected_Level = 5;
  // Health 80 lies in the three-star band, so a lower count would mean that the health of the
  // inactive hero was not read.
  health->health = 80;
  hero->set_active(false);  // driven off in the helicopter
  hud->lvlComplete();
  EXPECT_EQ(Constants::StarsEarned, 3);
  EXPECT_EQ(PreferenceManager::getLevelStars(5, 3), 1);
}

TEST_F(HudSceneTest, WinCreditsCashOnceAndCoinsWithTheCollectedCash) {
  PreferenceManager::setPlayerCash(1000);
  PreferenceManager::setPlayerCoins(24);
  // Two drops left lying, and one the hero collects in the very frame he wins.
  for (int value : {5, 10}) cash_drop(world, value);
  // This drop must count exactly once: 1000 + 20 + 5 + 10 = 1035. A total of 1055 would mean it
  // was credited both as picked up and as left lying.
  engine::GameObject* picked = cash_drop(world, 20);
  auto* collector = hero->add<BonusPickup>();
  frames(1);
  collector->giveCash(picked, 0, 1);
  hud->lvlComplete();
  EXPECT_EQ(PreferenceManager::getPlayerCash(), 1035) << "20 picked up + 5 + 10 left lying";
  // Drops left lying go straight to the saved cash and are not added to the run's own count, which
  // is why the coins below rise by 20 and not by 35.
  EXPECT_EQ(Constants::cashcollected, 20);

  // A second end of the same level credits nothing more.
  hud->lvlComplete();
  hud->onPlayerHit(0, 100);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), 1035);

  seconds(2.1);
  // No builder in this scene: the level's points are 0, the collected cash counts.
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 24 + 20);
  EXPECT_EQ(result->Coins->text, "20");
  EXPECT_EQ(result->TotalCoins->text, "20");
}

// Saved counts at the top of their range stay there rather than wrap to a
// large negative number.
TEST_F(HudSceneTest, AWinAtTheTopOfTheCountsHoldsThemThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  PreferenceManager::setPlayerCoins(kMax);
  // Three below the top, so the drop's 20 would go 17 past the maximum. Coins and hunts start at
  // the maximum itself, where even adding 1 would overflow.
  PreferenceManager::setPlayerCash(kMax - 3);
  PreferenceManager::setHuntsNumber(kMax);
  engine::GameObject* picked = cash_drop(world, 20);
  auto* collector = hero->add<BonusPickup>();
  frames(1);
  collector->giveCash(picked, 0, 1);
  hud->lvlComplete();
  seconds(2.1);
  // The coins and hunts start at the value they are expected to end with, so without this check
  // they would also pass if the result screen had never come up.
  ASSERT_TRUE(result->game_object().active_self());
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), kMax);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), kMax);
  EXPECT_EQ(PreferenceManager::getHuntsNumber(), kMax);
}

// A loss turns the controls off after about half a second, as a win does, but its result screen
// comes after 3 s instead of 2.
TEST_F(HudSceneTest, FailTimelineShowsTheFailLayoutThreeSecondsAfterTheFatalHit) {
  Constants::Selected_Level = 7;
  PreferenceManager::setEscapeLevel(7);
  Constants::isGameOver = true;
  const int hunts = PreferenceManager::getHuntsNumber();
  const double t0 = now();
  // The first argument is the health left after the hit: 40 leaves the latch open, and 0 ends the
  // level as lost.
  hud->onPlayerHit(40, 100);
  EXPECT_FALSE(LevelEndLatch::of(world).taken()) << "a hit that leaves health ends nothing";
  hud->onPlayerHit(0, 100);
  seconds(0.55);
  EXPECT_FALSE(controller->enabled());
  until([&] { return now() - t0 >= 2.95; });
  EXPECT_FALSE(result->game_object().active_self());
  until([&] { return now() - t0 >= 3.05; });
  ASSERT_TRUE(result->game_object().active_self());
  EXPECT_TRUE(active(result->LoseTitle));
  EXPECT_FALSE(active(result->WinTitle));
  EXPECT_FALSE(active(result->NextButton));
  EXPECT_TRUE(active(result->RetryButton));
  EXPECT_EQ(&result->RetryButton->transform().parent()->game_object(),
            result->BottomBarFailed.get());
  EXPECT_TRUE(Constants::LevelFail);
  EXPECT_TRUE(designed("Mission7:Fail"));
  EXPECT_TRUE(designed("SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:Mission7:Fail"));
  // The saved level equals the level played, so a win here would have raised it to 8.
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 7);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(PreferenceManager::getLevelStars(7, k), 0);
  EXPECT_EQ(PreferenceManager::getHuntsNumber(), hunts + 1);
  EXPECT_EQ(PreferenceManager::getLatestLevel(), 7);
  EXPECT_EQ(result->CashReward->text, "0");
}

TEST_F(HudSceneTest, ALevelEndsOnceWhicheverEndComesFirst) {
  // A death just after a win changes nothing, and the hero takes no more damage.
  Constants::Selected_Level = 7;
  PreferenceManager::setEscapeLevel(7);
  hud->lvlComplete();
  // Both routes to a loss, the direct call and a hit that leaves no health, are tried after the
  // win has taken the latch.
  hud->gameOver();
  hud->onPlayerHit(0, 100);
  health->getHitWithDamage(500, 0, 0);
  EXPECT_GT(health->health, 0);
  // Four seconds is past the 3 s at which a loss shows its screen, so a fail timeline started by
  // mistake would have shown by now.
  seconds(4);
  EXPECT_TRUE(active(result->WinTitle));
  EXPECT_FALSE(designed("Mission7:Fail"));
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 8);
}

TEST_F(HudSceneTest, AWinAfterTheGameOverIsIgnoredUntilARevivalReopensTheLevel) {
  Constants::Selected_Level = 7;
  // Saved and played level are both 7, so a win that gets through shows as 8 and an ignored one
  // leaves 7.
  PreferenceManager::setEscapeLevel(7);
  hud->gameOver();
  hud->lvlComplete();
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 7);
  EXPECT_FALSE(designed("Mission7:Success"));
  LevelEndLatch::of(world).reopen();  // what a revival does
  hud->lvlComplete();
  EXPECT_EQ(PreferenceManager::getEscapeLevel(), 8);
}

// The loss comes one second after the text reaches 00:00, not with it: a countdown of 2 shows
// 00:00 at 2 s with the latch still open, and the level is lost by about 3 s.
TEST_F(HudSceneTest, CountdownFailsOnlyARunningLevel) {
  hud->timeToComplete = 2;
  Constants::isGameOver = true;
  hud->start_routine("startTimer");
  EXPECT_EQ(hud->timerText->text, "00:02");
  seconds(2.02);
  EXPECT_EQ(hud->timerText->text, "00:00");
  EXPECT_FALSE(LevelEndLatch::of(world).taken());
  seconds(1);
  EXPECT_EQ(LevelEndLatch::of(world).outcome(), LevelEndLatch::Outcome::Lost);
}

TEST_F(HudSceneTest, TutorialRunFlagsOnWinsAndThePlaceholderOnALoss) {
  // Levels 1 to 4 of the first run store their number; level 5 ends the run.
  Constants::Selected_Level = 3;
  hud->lvlComplete();
  seconds(2.1);
  EXPECT_EQ(PreferenceManager::getEndTutorial(), 3);
  EXPECT_EQ(PreferenceManager::GetTutorialPlayed(), 0);
  EXPECT_FALSE(active(result->MenuButton));
  EXPECT_TRUE(active(result->EmptyObject));

  // The result screen is hidden so that the next win shows it afresh, as it would be in a newly
  // loaded level.
  result->game_object().set_active(false);
  Constants::Selected_Level = 5;
  LevelEndLatch::of(world).reopen();
  hud->lvlComplete();
  seconds(2.1);
  EXPECT_EQ(PreferenceManager::GetTutorialPlayed(), 1);
  // Winning level 5 sets the played flag but does not store its own number, so the last stored one
  // is still 3.
  EXPECT_EQ(PreferenceManager::getEndTutorial(), 3);

  // A loss on level 3 of a first run that has not finished shows the placeholder.
  prefs().clear();
  result->game_object().set_active(false);
  Constants::Selected_Level = 3;
  Constants::isGameOver = true;
  // No level end is called here: switching the object on is what lays the screen out, which is why
  // it was hidden first. The checks follow without a frame in between.
  result->game_object().set_active(true);
  EXPECT_FALSE(active(result->MenuButton));
  EXPECT_TRUE(active(result->EmptyObject));
}

// The last count is overwritten by each death, while the best one only rises: 14 kills replace a
// best of 9 but leave a best of 20.
TEST_F(HudSceneTest, SurvivalDeathSavesTheLastAndTheBestKillCount) {
  struct Case {
    int kills, max_before, last_after, max_after;
  };
  for (Case c : {Case{14, 9, 14, 14}, Case{14, 20, 14, 20}}) {
    Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
    Constants::lastSurvKilled = c.kills;
    PreferenceManager::setSurvivalMax(c.max_before);
    LevelEndLatch::of(world).reopen();
    hud->onPlayerHit(0, 100);
    EXPECT_EQ(pref("SurvLast"), c.last_after);
    EXPECT_EQ(pref("SurvMax"), c.max_after);
  }
}

// Adds what the buttons need to leave the result screen: an energy manager with energy to spend,
// and an empty "LoadingScene", so the scene switch can finish without going on to build another
// level.
class ResultButtons : public HudSceneTest {
 protected:
  void SetUp() override {
    HudSceneTest::SetUp();
    EnergyManager* energy = make("Energy")->add<EnergyManager>();
    (void)energy;
    frames(1);
    // Set after the frame, so that nothing the manager does on starting can replace the value.
    EnergyManager::energyValue = 1;
    world.register_scene("LoadingScene", 2, [](engine::World&) {});
  }
  void win(int level) {
    Constants::Selected_Level = level;
    hud->lvlComplete();
    seconds(2.1);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
  // failed press still run.
  void press(const engine::Ref<engine::GameObject>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->get<engine::Button>()->press());
  }
};

TEST_F(ResultButtons, NextLoadsTheNextLevelWithItsOwnRecordWhileEnergyLasts) {
  // A marker title: it must be replaced by something that is not empty, which shows that the next
  // level's record was read and not just the number raised.
  Constants::MissionTitle = "The level just won";
  win(19);
  press(result->NextButton);
  EXPECT_EQ(Constants::Selected_Level, 20);
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
  EXPECT_NE(Constants::MissionTitle, "The level just won");
  EXPECT_FALSE(Constants::MissionTitle.empty());
  EXPECT_LT(EnergyManager::energyValue, 1.0f);
  // The button only requests the scene switch, which takes place in the next frame.
  frames(1);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
}

TEST_F(ResultButtons, NextGoesToTheMenuOnTheLastLevelOrWithoutEnergy) {
  struct Case {
    int level;
    float energy;  // 0.1 is exactly one level's cost: not enough
  };
  // One win brings the result screen up. The cases then change the level and energy under it and
  // call OnNext directly.
  win(20);
  // No frame runs between the cases, so the requested scene switch never happens.
  for (Case c : {Case{20, 1.0f}, Case{12, 0.1f}}) {
    Constants::Selected_Level = c.level;
    EnergyManager::energyValue = c.energy;
    Constants::isFromGame = false;
    SwitchScreenScript::Target = "Quorvale";
    result->OnNext();
    EXPECT_EQ(SwitchScreenScript::Target, "Menu") << "level " << c.level;
    EXPECT_EQ(Constants::Selected_Level, c.level);
    EXPECT_FLOAT_EQ(EnergyManager::energyValue, c.energy) << "no energy spent";
    EXPECT_TRUE(Constants::isFromGame);
  }
}

TEST_F(ResultButtons, RetryAndMenuGoThroughTheLoadingScene) {
  Constants::isGameOver = true;
  hud->gameOver();
  seconds(3.1);
  // Half speed, so that the check for 1 shows that Retry resets the time scale and does not merely
  // find it normal.
  world.time().set_time_scale(0.5f);
  press(result->RetryButton);
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  EXPECT_FLOAT_EQ(music->volume, 0.69f);
  until([&] { return world.active_scene() == "LoadingScene"; }, 1);
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
  EXPECT_FALSE(Constants::isLevelComplete);
}

TEST_F(ResultButtons, MenuAndMoreGames) {
  world.settings().set("moreGamesUrl", "https://store.example.test/developer");
  win(9);
  press(result->MenuButton);
  EXPECT_EQ(SwitchScreenScript::Target, "Menu");
  EXPECT_TRUE(Constants::isFromGame);
  result->OnMoreGames();
  const auto& opened = world.service<engine::UrlOpener>().opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://store.example.test/developer");
  // A link that is not https is refused by the opener.
  world.settings().set("moreGamesUrl", "javascript:alert(1)");
  result->OnMoreGames();
  EXPECT_EQ(world.service<engine::UrlOpener>().opened().size(), 1u);
}

// Ranks count from 1, so rank 2 fills index 1 of the five rows. Ranks 0 and 9 are dropped for
// other users, but the player's rank 40 takes the last row and keeps its number; only his negative
// rank is ignored. A rank of -1 in a row means it is not filled yet.
TEST_F(HudSceneTest, LeaderboardRowsIgnoreBadRanksAndAnEmptyTable) {
  result->setUserData(0, "nobody", 5);
  result->setUserData(2, "second", 50);
  result->setUserData(9, "too far", 1);
  result->setPlayerDataInRow(-1, "me", 7);
  result->setPlayerDataInRow(40, "me", 7);
  ASSERT_EQ(result->LBData.size(), 5u);
  EXPECT_EQ(result->LBData[1].name, "second");
  EXPECT_EQ(result->LBData[0].rank, -1);
  EXPECT_TRUE(result->LBData[4].isPlayer);
  EXPECT_EQ(result->LBData[4].rank, 40);
  result->LBData.clear();
  result->setPlayerDataInRow(3, "me", 7);  // must not touch a row that is not there
  EXPECT_TRUE(result->LBData.empty());
}

TEST_F(HudSceneTest, ResultScreenFillsTheRowsOnceTheLeaderboardIsReady) {
  Constants::Selected_Level = 9;
  hud->lvlComplete();
  seconds(2.1);  // the result screen is up and waits for the board
  LeaderBoardManager* board = LeaderBoardManager::existing();
  ASSERT_NE(board, nullptr) << "the win reports the coins to the board";
  board->users = {UserData{"first", 900, 1, "a"}, UserData{"second", 800, 2, "b"}};
  board->player = UserData{"me", 120, 7, "p"};
  EXPECT_EQ(result->LBData[0].rank, -1);
  // The flag goes up last because the waiting screen reads the users and the player once it sees
  // it. The 1.2 s that follow give the screen time to notice.
  board->isLeaderBoardReady = true;
  seconds(1.2);
  ASSERT_EQ(result->LBData.size(), 5u);
  EXPECT_EQ(result->LBData[0].name, "first");
  EXPECT_EQ(result->LBData[1].score, 800);
  EXPECT_FALSE(result->LBData[1].isPlayer);
  EXPECT_EQ(result->LBData[4].name, "me") << "a rank past the table takes the last row";
  EXPECT_TRUE(result->LBData[4].isPlayer);
  EXPECT_TRUE(active(result->LeaderBoardBody));
}

TEST_F(HudSceneTest, LeavingTheLevelStopsTheSoundPlayersLoops) {
  world.register_scene("LoadingScene", 2, [](engine::World&) {});
  engine::GameObject* player = make("Sounds");
  auto* menu_bg = player->add<engine::AudioSource>();
  // Both clips last 30 s and loop, so neither can fall silent by itself within the wait of at most
  // 1 s.
  menu_bg->clip = engine::make_clip("menu", 30);
  menu_bg->loop = true;
  auto* panic = player->add<engine::AudioSource>();
  panic->clip = engine::make_clip("panic", 30);
  panic->loop = true;
  auto* sounds = player->add<SoundManager>();
  sounds->MenusBG = menu_bg;
  sounds->CrowdPanic = panic;
  frames(1);  // its start keeps it across scene loads
  // The reference turns empty if the object is destroyed, so checking it after the scene switch
  // also makes sure that the raw source pointers below may still be read.
  const engine::Ref<engine::GameObject> kept = player;
  sounds->Play(SoundManager::Sound::MENU_BG);
  sounds->Play(SoundManager::Sound::PANIC);
  ASSERT_TRUE(menu_bg->is_playing());
  ASSERT_TRUE(panic->is_playing());
  hud->onPause();
  hud->onPauseYes();
  until([&] { return world.active_scene() == "LoadingScene"; }, 1);
  ASSERT_TRUE(kept) << "the sound player outlives the level";
  EXPECT_FALSE(menu_bg->is_playing());
  EXPECT_FALSE(panic->is_playing());
}

TEST_F(HudSceneTest, PausePanelMutesEverySourceAndRestoresEachOne) {
  auto* voice = make("Voice")->add<engine::AudioSource>();
  voice->volume = 0.8f;
  hud->onPause();
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0);
  EXPECT_TRUE(active(hud->pausePanel));
  EXPECT_FLOAT_EQ(voice->volume, 0);
  EXPECT_FLOAT_EQ(music->volume, 0);
  // A second pause while the panel shows keeps the real volumes.
  hud->onPause();
  auto* late = make("Late")->add<engine::AudioSource>();
  late->volume = 0.5f;
  hud->onPauseNo();
  EXPECT_FLOAT_EQ(voice->volume, 0.8f);
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  EXPECT_FLOAT_EQ(late->volume, 0.5f) << "a source made during the pause keeps its volume";
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  EXPECT_FALSE(active(hud->pausePanel));
}

// No frame runs between the calls and the checks, so onPauseYes itself must restore the volumes
// and the time scale before the scene is left; otherwise the menu would inherit a stopped clock.
TEST_F(HudSceneTest, QuittingFromThePausePanelGoesToTheMenu) {
  auto* voice = make("Voice")->add<engine::AudioSource>();
  voice->volume = 0.8f;
  hud->onPause();
  hud->onPauseYes();
  EXPECT_FLOAT_EQ(voice->volume, 0.8f);
  EXPECT_EQ(SwitchScreenScript::Target, "Menu");
  EXPECT_TRUE(Constants::MenuFromPause);
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
}

}  // namespace
