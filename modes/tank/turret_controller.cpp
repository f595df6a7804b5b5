/*
 * Both turrets turn by adding the given angle to their present rotation, so repeated calls add up.
 */
#include "modes/tank/turret_controller.h"

#include "engine/scene/game_object.h"

void TurretController::turnTurret(float angle) {
  transform().rotate({0, angle, 0});
}

void GuidedTurretController::turnTurret(float angle) {
  transform().rotate({0, angle, 0});
}

void GuidedTurretController::fire() {
  start_routine(fireRoutine());
}

engine::Routine GuidedTurretController::fireRoutine() {
  co_await engine::next_frame();
}
