/*
 * Enables `option2` at start if it is set and the selected mode is ESCAPE, RIOT or SURVIVAL.
 */
#include "player/camera_selection.h"

#include "core/constants.h"
#include "player/camera_second_option.h"

void CameraSelection::start() {
  using Mode = Constants::GAME_MODE;
  const Mode mode = Constants::SelectedGameMode;
  if ((mode == Mode::ESCAPE || mode == Mode::RIOT || mode == Mode::SURVIVAL) && option2)
    option2->set_enabled(true);
}
