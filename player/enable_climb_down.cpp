/*
 * Activates climbDown on the hero's entry, and has no exit handler, so walking out does not hide
 * it.
 */
#include "player/enable_climb_down.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void EnableClimbDown::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().tag() != Constants::MORLUN_TAG_PLAYER) return;
  if (PreferenceManager::getClimbTutorial() == 1 && climbDown) climbDown->set_active(true);
}
