// The prisoner alarm the builder gives a placed character whose placement
// asks for it: it listens to the character's hits and, when it may report,
// looks up the alarms of the guards it names. What a reported guard does is
// not decided by the alarm; it only finds them (and the hero).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class HealthController;

class GuardAlertbyPrisonerAI : public engine::Behaviour<GuardAlertbyPrisonerAI> {
 public:
  int id = 0;
  bool shouldReportGuard = false;
  std::vector<int> guardIDs;
  bool firsthit = true;                                // the hit hook is not yet set
  engine::Ref<engine::GameObject> targetCellposition;  // read by no component
  // The alarms the last hit found among guardIDs.
  std::vector<engine::Ref<GuardAlertbyPrisonerAI>> reported;

  // Hooks OnHit to the character's hits, once.
  void SetupHitCallBack(HealthController& health);
  void OnHit(engine::GameObject* hit);
};
