// Level 16's control tower: at one hint the screen fades and the hero is
// inside the tower, at the next he stops the plane that is taking off (the
// plane's scene plays 10 s), and at the third he is put outside again with
// every guard after him. Each step fires once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Camera;
class NavMeshAgent;
class ScreenFader;
}  // namespace engine
class Controller3DExample;

class StopPlanFromTakeOff : public engine::Behaviour<StopPlanFromTakeOff> {
 public:
  static constexpr int kLevel = 16;
  static constexpr float kFade = 3;
  static constexpr float kInsideClip = 1000, kOutsideClip = 34;
  static constexpr float kPlaneScene = 10;

  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::NavMeshAgent> playerAgent;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::GameObject> playerObj;
  engine::Ref<engine::Camera> playerCam;
  int hintTargetToEnterControlTower = 1, hintTargetToStopPlan = 2, hintTargetToExitControlTower = 3;
  engine::Ref<engine::ScreenFader> camFade;
  engine::Ref<engine::GameObject> controlTowerEnterTarget, controlTowerExitTarget, plan,
      showPlantakeOffUiWindow, buttons;
  bool allowPlanToTakeOff = false;
  float plantakeOffSpeed = 20;

  void start() override;
  void update() override;
  void PlayerEnterInControlTower();
  void PlayerExitFromControlTower();
  void FadeOutt();
  void EnableControlsAfterDelay();
  void ShowPlaneMiniCine();
  void AllowPlanToTakeOff();
  void CanclePlanTakeOff();
  void DisbalePlaneMiniCine();

  static void register_methods(engine::MethodTable<StopPlanFromTakeOff>& m) {
    m.add("PlayerEnterInControlTower", &StopPlanFromTakeOff::PlayerEnterInControlTower);
    m.add("PlayerExitFromControlTower", &StopPlanFromTakeOff::PlayerExitFromControlTower);
    m.add("FadeOutt", &StopPlanFromTakeOff::FadeOutt);
    m.add("EnableControlsAfterDelay", &StopPlanFromTakeOff::EnableControlsAfterDelay);
    m.add("ShowPlaneMiniCine", &StopPlanFromTakeOff::ShowPlaneMiniCine);
    m.add("AllowPlanToTakeOff", &StopPlanFromTakeOff::AllowPlanToTakeOff);
    m.add("CanclePlanTakeOff", &StopPlanFromTakeOff::CanclePlanTakeOff);
    m.add("DisbalePlaneMiniCine", &StopPlanFromTakeOff::DisbalePlaneMiniCine);
  }

 private:
  void fadeAway(const char* then);
  void moveHero(const engine::Ref<engine::GameObject>& to, float farClip);
  void controls(bool on);
};
