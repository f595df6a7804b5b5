/*
 * Turns trigger contacts into shared climb flags in Constants and animator bools, choosing by the
 * tag of the collider that enters. A wall needs just the hand, a ladder also needs canMoveUp.
 */
#include "player/detect_climb_player.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void DetectClimbPlayer::on_trigger_enter(engine::Collider& other) {
  const std::string& tag = other.game_object().tag();
  const bool hand = tag == Constants::playerHand;
  if (!is_ladder) {
    // isWallClimbing acts as a latch: once one hand has started the climb-off, the second hand
    // does not start it again.
    if (hand && !Constants::isWallClimbing) {
      Constants::isWallClimbing = true;
      if (anim) anim->set_bool("climbWall", true);
    }
    return;
  }
  if (hand && !Constants::isWallClimbing && Constants::canMoveUp) {
    Constants::isWallClimbing = true;
    if (anim) anim->set_bool("ClimbOnLadderEnd", true);
  } else if (tag == Constants::MORLUN_TAG_PLAYER && !Constants::isHangingWithObject) {
    Constants::is_onladderTop = true;
  } else {
    Constants::is_onladderTop = false;
  }
}

void DetectClimbPlayer::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().tag() == Constants::MORLUN_TAG_PLAYER) Constants::is_onladderTop = false;
}
