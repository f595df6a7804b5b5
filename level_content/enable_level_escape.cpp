/*
 * Compares levelToEscape with the selected level once, at start, and deactivates its own object on
 * a mismatch.
 */
#include "level_content/enable_level_escape.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void EnableLevelEscape::start() {
  if (levelToEscape != Constants::Selected_Level) game_object().set_active(false);
}
