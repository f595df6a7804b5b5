// Friends alerted when a guard dies: on the hooked guard's death every alarm
// of the scene whose id this one lists puts its guard on alert. No component
// hooks it; a scene (or a test) calls SetupDeathCallBack.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}
class HealthController;

class EnemyAlertOnDeathAI : public engine::Behaviour<EnemyAlertOnDeathAI> {
 public:
  int id = 0;
  bool shouldReportDeath = false;
  std::vector<int> friendIDs;

  void SetupDeathCallBack(HealthController& health);
  void OnDeath(engine::GameObject* dead, bool reborn);
};
