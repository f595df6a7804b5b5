/*
 * A collider tagged as the hand raises the shared canMoveUp flag; nothing here lowers it.
 */
#include "level_content/ladder_centre.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void LadderCentre::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().tag() == Constants::playerHand) Constants::canMoveUp = true;
}
