/*
 * Slides the panel to position 0 to show the message, then to position 1 after a delay.
 */
#include "menus/coming_soon_new_levels.h"

#include "engine/scene/game_object.h"
#include "level_flow/animate_tween_using_position_array.h"

void ComingSoonNewLevels::ShowComingSoonMsg() {
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(0);
  // The call goes by name, so this string and the one in register_methods must change together.
  invoke("HideComingSoonMsg", kShownSeconds);
}

void ComingSoonNewLevels::HideComingSoonMsg() {
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(1);
}
