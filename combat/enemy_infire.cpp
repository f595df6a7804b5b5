/*
 * Marks a guard's health component as burning on entry and clears the marks on exit. Objects with
 * another tag, or without that component, are ignored.
 */
#include "combat/enemy_infire.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void EnemyInfire::on_trigger_enter(engine::Collider& other) {
  auto& guard = other.game_object();
  if (!guard.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  auto* health = guard.get<HealthController>();
  if (!health) return;
  // A guard burnt nearly to nothing does not get up again.
  if (health->is_relive_enemy && health->health < 20) health->is_relive_enemy = false;
  health->startFire = true;
  health->isInFire = true;
  if (health->zombieOnFire) health->zombieOnFire->set_active(true);
  // Called after the flags are set, so the damage step already finds the guard burning.
  health->isInFireDamage();
}

void EnemyInfire::on_trigger_exit(engine::Collider& other) {
  auto& guard = other.game_object();
  if (!guard.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  if (auto* health = guard.get<HealthController>()) {
    // Only the burning flags are cleared; a revival cancelled on entry stays cancelled.
    health->startFire = false;
    health->isInFire = false;
  }
}
