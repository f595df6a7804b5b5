/*
 * Each entry by the hero writes 1 to the shared counter, so walking in again does not add up.
 */
#include "level_content/gun_firing_tutorial.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void GunFiringTutorial::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) Constants::gunFireTutorial = 1;
}
