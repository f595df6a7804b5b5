// One escalator step: the hero's foot landing on it makes it carry him (his
// agent off, his carrier under the step); a second landing within a second
// does nothing, and his foot leaving lets him go. The watch routine lets go
// of him too once he has somehow got more than `playerThreshold` away.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Escalator;

class EscalatorStepAction : public engine::Behaviour<EscalatorStepAction> {
 public:
  engine::Ref<Escalator> esc;
  float playerThreshold = 2;
  bool trigEnter = false;
  bool waitForExit = false;

  static constexpr float kExitLock = 1;
  static constexpr float kWatchEvery = 0.5f;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  engine::Routine PlayerDistance();
  void waitForExit_fn() { waitForExit = false; }

  static void register_methods(engine::MethodTable<EscalatorStepAction>& m) {
    m.add("PlayerDistance", &EscalatorStepAction::PlayerDistance);
    m.add("waitForExit_fn", &EscalatorStepAction::waitForExit_fn);
  }

 private:
  bool watching_ = false;
};
