// The sensor on a guard's child "Cool Down Sensor" (tag "CoolDownEnemy"):
// links the heat meter to the guard's brain and health and gives it an id.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class AIController;
class HealthController;

class CoolDownEnemyScript : public engine::Behaviour<CoolDownEnemyScript> {
 public:
  engine::Ref<AIController> EnemyAI;
  engine::Ref<HealthController> EnemyHC;
  int ENEMY_ID = 0;     // the builders number placed guards from 1
  bool isDead = false;  // set by the health component at the guard's death
  engine::Ref<engine::GameObject> enemyCoolDownObj;

  void SetEnemyCircleStatus(bool inside);
  void start() override;
};
