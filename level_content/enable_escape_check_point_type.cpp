/*
 * Uses CheckPointType as an index into Rewards, checked against both ends first because the number
 * is set from outside.
 */
#include "level_content/enable_escape_check_point_type.h"

#include "engine/scene/game_object.h"

void EnableEscapeCheckPointType::SetRewardType() {
  if (CheckPointType < 0 || CheckPointType >= static_cast<int>(Rewards.size())) return;
  if (engine::GameObject* reward = Rewards[CheckPointType].get()) reward->set_active(true);
}
