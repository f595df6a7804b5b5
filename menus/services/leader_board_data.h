// A leaderboard table widget: its rows, top row first.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "menus/services/rank_data.h"

class LeaderBoardData : public engine::Behaviour<LeaderBoardData> {
 public:
  std::vector<engine::Ref<RankData>> dataRows;
};
