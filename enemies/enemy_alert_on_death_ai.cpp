/*
 * Links a guard's death to the isAlert flag of the guards listed as friends. The hook must be set
 * before the death, while shouldReportDeath is read only when the death is reported.
 */
#include "enemies/enemy_alert_on_death_ai.h"

#include <algorithm>

#include "combat/health_controller.h"
#include "enemies/ai_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void EnemyAlertOnDeathAI::SetupDeathCallBack(HealthController& health) {
  // Held as a Ref because the callback can outlive this alarm; once the alarm is gone the call
  // does nothing.
  engine::Ref<EnemyAlertOnDeathAI> self = this;
  health.onDeath.add([self](engine::GameObject* dead, bool reborn) {
    if (EnemyAlertOnDeathAI* alarm = self.get()) alarm->OnDeath(dead, reborn);
  });
}

void EnemyAlertOnDeathAI::OnDeath(engine::GameObject*, bool) {
  if (!shouldReportDeath) return;
  for (EnemyAlertOnDeathAI* other : world().find_objects_of_type<EnemyAlertOnDeathAI>()) {
    if (std::find(friendIDs.begin(), friendIDs.end(), other->id) == friendIDs.end()) continue;
    if (auto* brain = other->game_object().get<AIController>()) brain->isAlert = true;
  }
}
