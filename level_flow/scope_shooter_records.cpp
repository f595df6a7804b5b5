/*
 * Defines the static instances and events of the records, and one function that resets them.
 * Statics outlive a scene, so without the reset a handler from one run would still be subscribed
 * in the next.
 */
#include "level_flow/scope_shooter_records.h"

PlayerController PlayerController::Instance;
engine::Event<> PlayerController::OnDummyHit;
engine::Event<> PlayerScript::OnGameOver;
engine::Event<> ExitBehavior::OnGameOver;
engine::Event<> EnemyScript::OnEnemyKilled;
engine::Event<> FiringRangeDummy::OnDummyHit;
OrvantEnemyHandler OrvantEnemyHandler::Instance;

namespace scope_shooter {

void reset_statics() {
  PlayerController::Instance = {};
  PlayerController::OnDummyHit.clear();
  PlayerScript::OnGameOver.clear();
  ExitBehavior::OnGameOver.clear();
  EnemyScript::OnEnemyKilled.clear();
  FiringRangeDummy::OnDummyHit.clear();
  OrvantEnemyHandler::Instance = {};
}

}  // namespace scope_shooter
