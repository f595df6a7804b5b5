/*
 * Passes the leaderboard rows and the player's own row to the result screen and sends scores to
 * the platform game service. The shared state is users and player: start empties them, and
 * assignData and getUserNames read them. TopScores empties users again after a delay of one
 * second, so the rows have to be assigned before that.
 */
#include "menus/services/leader_board_manager.h"

#include <string>

#include "engine/services/game_service.h"
#include "level_flow/level_win_fail.h"

void LeaderBoardManager::start() {
  users.clear();
  player = UserData{};
  world().dont_destroy_on_load(&game_object());
  invoke("LoginLeaderBoard", 1);
}

void LeaderBoardManager::LoginLeaderBoard() {
  world().log().debug("LB Login Call");
}

void LeaderBoardManager::OnAddScoreToLeaderBorad(std::int64_t score) {
  auto& service = world().service<engine::GameService>();
  if (!service.is_signed_in()) return;
  const std::string board =
      leaderboard.empty() ? world().settings().get("leaderboardCoins") : leaderboard;
  // The answer may come after this method has returned, so the callback copies the score and looks
  // the world up again instead of holding this object.
  service.report_score(board, score, [score](bool ok) {
    engine::World::current().log().debug(ok ? "LB Update Score Success: " + std::to_string(score)
                                            : std::string("LB Update Score Fail"));
  });
}

void LeaderBoardManager::OnShowLeaderBoard() {
  world().log().debug("LB Call to leaderboard");
}

void LeaderBoardManager::getUserNames() {
  U_names.clear();
  for (const UserData& u : users) U_names.push_back(u.id);
  // The player's id goes in last, so the list is one longer than users.
  U_names.push_back(player.id);
}

void LeaderBoardManager::TopScores() {
  start_routine(clearUsersLater());
}

engine::Routine LeaderBoardManager::clearUsersLater() {
  co_await engine::wait_seconds(1);
  users.clear();
}

void LeaderBoardManager::assignData() {
  if (LevelWinFail* screen = world().find_object_of_type<LevelWinFail>())
    for (const UserData& u : users) screen->setUserData(u.rank, u.name, u.score);
  getPlayerScoreFromID();
}

void LeaderBoardManager::getPlayerScoreFromID() {
  LevelWinFail* screen = world().find_object_of_type<LevelWinFail>();
  if (!screen) {
    world().log().debug("LB No Hudscript found Player");
    return;
  }
  screen->setPlayerDataInRow(player.rank, player.name, player.score);
}
