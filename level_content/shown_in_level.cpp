/*
 * Compares once, in start, so a later change of Selected_Level does not switch the object.
 */
#include "level_content/shown_in_level.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void ShownInLevel::start() {
  if (Constants::Selected_Level != level) game_object().set_active(false);
}
