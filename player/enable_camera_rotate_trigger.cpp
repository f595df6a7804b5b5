/*
 * Compares levels once, in start, and switches off the whole object on a mismatch.
 */
#include "player/enable_camera_rotate_trigger.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void EnableCameraRotateTrigger::start() {
  if (currentLevel != Constants::Selected_Level) game_object().set_active(false);
}
