// The coins leaderboard and the leaderboard rows of the result screen. The
// board id is the settings' "leaderboardCoins". Nothing here signs the player
// in (that is PlayServicesManager::SignIn), so scores go out only after one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singelton_base.h"
#include "menus/services/user_data.h"

class LeaderBoardManager : public SingeltonBase<LeaderBoardManager> {
 public:
  static constexpr const char* kSingletonObjectName = "LeaderBoardManager";

  // Nothing in the game sets it, so the result screen's table stays loading.
  bool isLeaderBoardReady = false;
  int top_numbers = 5;
  // Empty takes the settings' "leaderboardCoins".
  std::string leaderboard;
  std::vector<UserData> users;
  UserData player;
  std::vector<std::string> U_names;
  bool isPlayerLoaded = false;

  void start() override;

  void LoginLeaderBoard();
  // Reported only while the platform user is signed in; the outcome goes to the log.
  void OnAddScoreToLeaderBorad(std::int64_t score);
  void OnShowLeaderBoard();
  void getUserNames();
  void TopScores();
  // Fills the result screen's rows from `users`, then the player's row.
  void assignData();
  void getPlayerScoreFromID();
  void GetPlayerScore() {}

  static void register_methods(engine::MethodTable<LeaderBoardManager>& m) {
    m.add("LoginLeaderBoard", &LeaderBoardManager::LoginLeaderBoard);
    m.add("OnShowLeaderBoard", &LeaderBoardManager::OnShowLeaderBoard);
    m.add("getUserNames", &LeaderBoardManager::getUserNames);
    m.add("TopScores", &LeaderBoardManager::TopScores);
    m.add("GetPlayerScore", &LeaderBoardManager::GetPlayerScore);
  }

 private:
  engine::Routine clearUsersLater();
};
