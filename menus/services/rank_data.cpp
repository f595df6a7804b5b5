/*
 * Writes one leaderboard row into its text widgets, skipping a widget that is not set.
 */
#include "menus/services/rank_data.h"

#include "engine/ui/text.h"

void RankData::SetRankData(int rank, const std::string& name, int score, bool isPlayer) {
  const bool empty = rank == -1;
  // Rank 3 shows as "3.", while -1 blanks the number but still lets the name through.
  if (engine::Text* t = RankNumber.get()) t->text = empty ? "" : std::to_string(rank) + ".";
  if (engine::Text* t = Name.get()) {
    t->text = name;
    if (isPlayer) t->color = kPlayerColor;
  }
  if (engine::Text* t = Score.get()) {
    t->text = empty ? "" : std::to_string(score);
    if (isPlayer) t->color = kPlayerColor;
  }
}
