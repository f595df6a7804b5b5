/*
 * Clears startWalking just for the collider tagged playerCentrePoint, so an outstretched limb does
 * not end the walk early.
 */
#include "player/detect_player.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void detectPlayer::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().tag() == Constants::playerCentrePoint && Constants::startWalking)
    Constants::startWalking = false;
}
