// An ending on the goal counter: at `hintTarget` hints the hero is in the
// car, which rolls along its right side until the jet's hook lifts it. The
// jet lands half a second in, its hook grows until it reaches the car, and
// 10 s after the start the HUD declares the win.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class CameraPathAnimator;
class GameObject;
}  // namespace engine

class F8Escape : public engine::Behaviour<F8Escape> {
 public:
  engine::Ref<engine::GameObject> hookScale, jet, player, playerCam, CarCam, carTarget;
  engine::Ref<engine::CameraPathAnimator> JetPath;
  engine::Ref<engine::AudioSource> carSFX, jetSFX;
  bool allowCarToMove = false;
  float carSpeed = 0.4f;
  bool isCarChild = false;
  int hintTarget = 0;

  void start() override { isCarChild = false; }
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void LandJet();
  void LiftCarWithJet();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<F8Escape>& m) {
    m.add("LandJet", &F8Escape::LandJet);
    m.add("LiftCarWithJet", &F8Escape::LiftCarWithJet);
    m.add("ShowLevelComplete", &F8Escape::ShowLevelComplete);
  }

 private:
  void startEscape();
  engine::Routine growHook();
  engine::Routine lifted();
};
