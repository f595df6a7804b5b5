/*
 * Filters trigger entries down to the hero's tag and forwards them to the linked patrol's
 * OnSightEnter, or logs a debug line when no patrol is linked.
 */
#include "enemies/enemy_sight_detection.h"

#include "core/constants.h"
#include "enemies/enemy_petrol.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void enemySightDetection::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (EnemyPetrol* p = petrol.get()) {
    p->OnSightEnter(other);
  } else {
    world().log().debug(game_object().name() + ": sight volume has no patrol");
  }
}
