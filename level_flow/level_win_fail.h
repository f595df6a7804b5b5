// The escape result screen, a panel of the gameplay scene switched on by the
// HUD's level end. Each time it is switched on it shows the win or the fail
// layout (the fail one while Constants::isGameOver holds), saves the run's
// counters, adds a win's points and collected cash to the coins and reports
// the total to the coins leaderboard; its buttons go to the next level, try
// again or return to the menu, always through "LoadingScene".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class AnimateTweenUsingPositionArray;

class LevelWinFail : public engine::Behaviour<LevelWinFail> {
 public:
  static inline const std::string TrainingLevel = "TrainingLevel";

  // One leaderboard row; rank -1 and score -1 mark an empty row.
  struct RankRow {
    int rank = -1;
    std::string name;
    int score = -1;
    bool isPlayer = false;
  };

  engine::Ref<engine::Text> LoadingLB;
  engine::Ref<engine::GameObject> LeaderBoardBody;
  std::vector<RankRow> LBData;
  engine::Ref<AnimateTweenUsingPositionArray> MainScreen, BottomArea;
  engine::Ref<engine::GameObject> bgscreenWin, bgscreenFail;
  engine::Ref<engine::Text> CashReward, HeadShots, TotalReward;
  engine::Ref<engine::GameObject> WinTitle, LoseTitle;
  engine::Ref<engine::GameObject> MenuButton, RetryButton, NextButton, EmptyObject;
  engine::Ref<engine::GameObject> BottomBarFailed, LevelData, LeaderBoard;
  engine::Ref<engine::GameObject> HudItems, GameItems;
  engine::Ref<engine::Text> Coins, ValuableCoins, TotalCoins;
  std::vector<engine::Ref<engine::GameObject>> WinContextComponents, FailContextComponents;
  int reward = 0;
  float waitTime = 4;
  bool IsMissionAFailure = false;

  void on_enable() override;
  void start() override;

  void OnNext();
  void OnRetry();
  void OnMainMenu();
  void OnMoreGames();
  void ShowAdd();
  void ShowAd() { ShowAdd(); }
  void LevelWinFailAnimation();
  void showLB() {}
  // Filled by the leaderboard manager; ranks count from 1.
  void setUserData(int rank, std::string name, int score);
  void setPlayerDataInRow(int rank, std::string name, int score);

  static void register_methods(engine::MethodTable<LevelWinFail>& m);

 private:
  void SetValues();
  void ShowLevelWinFail();
  engine::Routine AnimateStats();
  engine::Routine WaitingLeaderboard();
  engine::Routine onRetryPressedRoutine();
  void leave_for(const std::string& target);
  void slideBottomArea();
  void slideMainScreen();
};
