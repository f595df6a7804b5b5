/*
 * Stores the sensor's own object at start and passes the in-circle mark to the linked health
 * component, if there is one.
 */
#include "enemies/cool_down_enemy_script.h"

#include "combat/health_controller.h"
#include "engine/scene/game_object.h"

void CoolDownEnemyScript::start() {
  enemyCoolDownObj = &game_object();
}

void CoolDownEnemyScript::SetEnemyCircleStatus(bool inside) {
  if (EnemyHC) EnemyHC->isInCircle = inside;
}
