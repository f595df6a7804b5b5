/*
 * Runs the door scene from three static values that other code writes and update polls each frame:
 * the hint count swaps the walls, the key opens the way, and the shot frees the stick that
 * on_trigger_enter has jammed.
 */
#include "level_content/stop_player_to_open_door.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

void StopPlayerToOpenDoor::start() {
  if (Constants::Selected_Level != kLevel) {
    game_object().set_active(false);
    return;
  }
  level_ending::show(forceCollider2, true);
}

void StopPlayerToOpenDoor::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // With its collider off the volume cannot jam the stick a second time.
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  if (engine::Text* text = msg.get()) {
    text->game_object().set_active(true);
    text->text = kOrder;
  }
  if (!playerController) playerController = hero.get<Controller3DExample>();
  if (Controller3DExample* controller = playerController.get()) {
    controller->JamJoystick = true;
    // He is told to shoot while the stick is still hidden on this early
    // level: without it he could never do as he is told.
    level_ending::show(controller->firingJoystick, true);
  }
}

void StopPlayerToOpenDoor::update() {
  if (hintCount == kSwapAtHint) {
    level_ending::show(forceCollider2, false);
    level_ending::show(forceCollider, true);
    // Moving the count on from 2 to 3 makes the swap run once instead of on each frame.
    hintCount = kSwapAtHint + 1;
  }
  // This flag is not cleared, so the wall and the message are kept off for as long as it is set.
  if (isPlayerHasKey) {
    level_ending::show(forceCollider, false);
    if (engine::Text* text = msg.get()) text->game_object().set_active(false);
  }
  if (isPlayerShoot) {
    if (engine::Text* text = msg.get()) text->text = kKeyOrder;
    if (Controller3DExample* controller = playerController.get()) controller->JamJoystick = false;
    isPlayerShoot = false;
  }
}
