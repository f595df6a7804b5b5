#include "menus/services/leader_board_manager.h"

#include <string>

#include "engine/services/game_service.h"

void LeaderBoardManager::OnAddScoreToLeaderBorad(std::int64_t score) {
  auto& service = world().service<engine::GameService>();
  if (!service.is_signed_in()) return;
  service.report_score(world().settings().get("leaderboardCoins"), score, [score](bool ok) {
    engine::World::current().log().debug(ok ? "LB Update Score Success: " + std::to_string(score)
                                            : std::string("LB Update Score Fail"));
  });
}
