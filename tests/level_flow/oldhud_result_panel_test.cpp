// The earlier result panel after a loss: the survival results and their
// leaderboard report, and the revive countdown of the other modes.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "engine/services/game_service.h"
#include "tests/level_flow/oldhud_fixture.h"

namespace {

class OldHudResultPanel : public vtest::OldHudTest, public ::testing::WithParamInterface<bool> {};

// Whether or not the player was signed in, the best reaches the survival board.
TEST_P(OldHudResultPanel, SurvivalDeathShowsLastAndBestAndReportsTheBest) {
  const bool signedIn = GetParam();
  auto& service = world.service<engine::GameService>();
  service.set_signed_in(signedIn);
  world.settings().set("leaderboardSurvival", "board_survival");
  Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
  PreferenceManager::setSurvivalMax(9);
  Constants::lastSurvKilled = 12;
  Constants::cashcollected = 30;
  const int cash = PreferenceManager::getPlayerCash();

  old->onPlayerHit(0, 100);
  seconds(0.2);
  ASSERT_TRUE(panelShown());
  EXPECT_TRUE(panel->survivalTitle->active_self());
  EXPECT_EQ(panel->surenmkilled->text, "12");
  EXPECT_EQ(panel->surMaxKilled->text, "12");
  EXPECT_EQ(panel->cashcollected->text, "30");
  EXPECT_EQ(PreferenceManager::getSurvLast(), 12);
  EXPECT_EQ(PreferenceManager::getSurvivalMax(), 12);
  EXPECT_EQ(PreferenceManager::getPlayerCash(), cash + 30);
  frames(3);  // the platform answers on a later frame
  EXPECT_TRUE(service.signed_in());
  EXPECT_EQ(service.best_score("board_survival"), 12);
  EXPECT_FALSE(panel->LoseTitle->active_self());  // survival has its own title
}

INSTANTIATE_TEST_SUITE_P(SignIn, OldHudResultPanel, ::testing::Bool());

class OldHudRevivePanel : public vtest::OldHudTest {};

TEST_F(OldHudRevivePanel, ALossOutsideSurvivalCountsTheReviveTimeDown) {
  const int cash = PreferenceManager::getPlayerCash();
  old->gameOver();
  seconds(0.15);
  ASSERT_TRUE(panelShown());
  EXPECT_TRUE(panel->LoseTitle->active_self());
  EXPECT_FALSE(panel->ReviveButton->active_self());
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    seconds(1);
    shown.push_back(panel->ReviveTime->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  seconds(2);
  EXPECT_EQ(panel->ReviveTime->text, "0");
  EXPECT_EQ(PreferenceManager::getPlayerCash(), cash);  // only survival banks the cash here
  EXPECT_EQ(PreferenceManager::getHuntsNumber(), 2);    // one more than the start value
}

}  // namespace
