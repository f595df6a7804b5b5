// A ghost bobbing in the air: its agent's base offset rises to upperLimit,
// holds, sinks to lowerLimit, holds, and so on, until its brain turns alert;
// then it hangs at 2.5 m for good.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class NavMeshAgent;
}
class AIController;

class GhostAirMovement : public engine::Behaviour<GhostAirMovement> {
 public:
  float upperLimit = 2, lowerLimit = 0.5f;  // set in the scene
  engine::Ref<AIController> aiController;
  engine::Ref<engine::NavMeshAgent> ghostAgent;
  bool allowToMove = true;

  static constexpr float kAlertHeight = 2.5f;
  static constexpr float kStep = 0.02f;

  void start() override;

 private:
  engine::Routine bob();
  // True once the brain is alert (the ghost then hangs at kAlertHeight).
  bool holdIfAlert();
};
