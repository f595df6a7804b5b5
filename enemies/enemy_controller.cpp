/*
 * Switches a guard's colliders and root motion for a dodge. DodgingStart and DodgingEnd must come
 * as a pair, or the guard stays without colliders.
 */
#include "enemies/enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void EnemyController::register_methods(engine::MethodTable<EnemyController>& m) {
  m.add("DodgingStart", &EnemyController::DodgingStart);
  m.add("DodgingEnd", &EnemyController::DodgingEnd);
  m.add("DodgeHandling", &EnemyController::DodgeHandling);
}

void EnemyController::DodgingStart() {
  for (auto* c : game_object().get_all<engine::Collider>()) c->set_enabled(false);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_apply_root_motion(true);
}

void EnemyController::DodgingEnd() {
  // Enables each collider on the object, including one that was already off before the dodge.
  for (auto* c : game_object().get_all<engine::Collider>()) c->set_enabled(true);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_apply_root_motion(false);
}

engine::Routine EnemyController::DodgeHandling() {
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("Dodge");
  // Delays only the routine's own end; the colliders are left to the two other methods.
  co_await engine::wait_seconds(2);
}
