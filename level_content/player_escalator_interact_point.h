// Either end of an escalator. At the entry the camera swings round to look
// along the ride; at the exit the hero is taken off the step, given his
// controls back and stepped onto `finalPoint`. Each point locks itself for a
// second after every contact, and keeps its exit wait for three.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Escalator;

class PlayerEscalatorInteractPoint : public engine::Behaviour<PlayerEscalatorInteractPoint> {
 public:
  engine::Ref<Escalator> escalator;
  bool isPlayerEntryPoint = false;
  engine::Ref<engine::GameObject> finalPoint;
  float PlayerCameraAngle = 90;
  bool TriggerLock = false;
  bool LiftExitWait = false;
  bool lerpCoBool = true;
  bool lockBool = true;

  static constexpr float kTriggerLock = 1;
  static constexpr float kExitWait = 3;
  static constexpr float kReleaseStep = 5;
  static constexpr float kStepOntoFinal = 1;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void enableBoxCollider();
  void ActivateEscalatorSteps(bool on);
  void ExitWait_fn() { LiftExitWait = false; }
  void TriggerLock_fn() { TriggerLock = false; }
  void performEscalatorOutAction();
  void releaseStep();

  static void register_methods(engine::MethodTable<PlayerEscalatorInteractPoint>& m);

 private:
  engine::Routine turnCamera();
  void enable_boxes(bool solid_only);
};
