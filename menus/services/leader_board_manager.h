// The coins leaderboard as the result screen uses it.
#pragma once

#include <cstdint>

#include "core/singelton_base.h"

class LeaderBoardManager : public SingeltonBase<LeaderBoardManager> {
 public:
  static constexpr const char* kSingletonObjectName = "LeaderBoardManager";

  bool isLeaderBoardReady = false;

  // Reported only while the platform user is signed in; the outcome goes to the log.
  void OnAddScoreToLeaderBorad(std::int64_t score);
  void GetPlayerScore() {}

  static void register_methods(engine::MethodTable<LeaderBoardManager>& m) {
    m.add("GetPlayerScore", &LeaderBoardManager::GetPlayerScore);
  }
};
