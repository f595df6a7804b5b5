#include "enemies/guard_alertby_prisoner_ai.h"

#include <algorithm>

#include "combat/health_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GuardAlertbyPrisonerAI::SetupHitCallBack(HealthController& health) {
  if (!firsthit) return;
  firsthit = false;
  engine::Ref<GuardAlertbyPrisonerAI> self = this;
  health.onHit.add([self](engine::GameObject* hit) {
    if (GuardAlertbyPrisonerAI* alarm = self.get()) alarm->OnHit(hit);
  });
}

void GuardAlertbyPrisonerAI::OnHit(engine::GameObject*) {
  if (!shouldReportGuard) return;
  reported.clear();
  for (GuardAlertbyPrisonerAI* other : world().find_objects_of_type<GuardAlertbyPrisonerAI>()) {
    if (std::find(guardIDs.begin(), guardIDs.end(), other->id) == guardIDs.end()) continue;
    // The alarm would look up the hero for that guard here and do nothing
    // with him; keeping whom it found is what a reaction would build on.
    reported.emplace_back(other);
  }
}
