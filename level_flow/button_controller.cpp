/*
 * Checks the selected level once at start; UpdateButton only switches the button on and leaves it
 * alone otherwise.
 */
#include "level_flow/button_controller.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"

void ButtonController::start() {
  UpdateButton(Constants::Selected_Level);
}

void ButtonController::UpdateButton(int level) {
  if (Constants::MagicMoveTutoral < level)
    if (engine::GameObject* b = freezeButton.get()) b->set_active(true);
}
