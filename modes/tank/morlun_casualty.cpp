/*
 * Polls the unit's health and turns the first reading at or below zero into a single report of a
 * win or loss step, chosen by the unit's tag.
 */
#include "modes/tank/morlun_casualty.h"

#include "combat/health_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/morlun_level_controller.h"
#include "modes/tank/zombie.h"

void MorlunCasualty::late_update() {
  if (reported) return;
  auto* health = game_object().get<HealthController>();
  if (!health || health->health > 0) return;
  // Latched before the level is looked up, so a death with no level controller present is not
  // retried.
  reported = true;
  auto* level = world().find_object_of_type<MorlunLevelController>();
  if (game_object().compare_tag("PlayerTank")) {
    if (level) level->PlayerDied();
    return;
  }
  if (auto* clips = game_object().get<ZombieAnimationHandler>())
    clips->playAnimation(ZombieAnimationHandler::AnimState::Die);
  if (level) level->EnemyDied();
  game_object().set_active(false);
}
