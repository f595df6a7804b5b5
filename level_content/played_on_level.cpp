/*
 * Compares the selected level with `level` once, at start, and deactivates its object on a
 * mismatch.
 */
#include "level_content/played_on_level.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void PlayedOnLevel::start() {
  if (Constants::Selected_Level != level) game_object().set_active(false);
}
