// One row of a leaderboard table: rank, name and score texts.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class RankData : public engine::Behaviour<RankData> {
 public:
  // The colour of the local player's name and score.
  static constexpr engine::Color kPlayerColor{0.0f, 0.47058824f, 0.18431373f, 1.0f};

  engine::Ref<engine::Text> RankNumber, Name, Score;

  // Rank -1 leaves the rank and score texts empty.
  void SetRankData(int rank, const std::string& name, int score, bool isPlayer);
};
