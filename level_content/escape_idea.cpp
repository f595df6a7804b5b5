/*
 * Checks the selected level once, at start, and deactivates its own object on a mismatch.
 */
#include "level_content/escape_idea.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void EscapeIdea::start() {
  if (Constants::Selected_Level != 3) game_object().set_active(false);
}
