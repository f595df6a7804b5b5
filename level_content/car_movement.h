// The car level's car: the second hint drives it in along its incoming path
// (the camera sweeping round), the driver gets out and walks off; a later
// hint fades the screen, puts the hero's double behind the wheel and drives
// the car out along its outgoing path, and its arrival wins the level. On
// other levels it does nothing.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
class CameraPathAnimator;
class NavMeshAgent;
class ScreenFader;
}  // namespace engine
class LevelCar;

class CarMovement : public engine::Behaviour<CarMovement> {
 public:
  engine::Ref<LevelCar> carData;
  engine::Ref<engine::GameObject> CameraExterior, carCamera, CAM, exitCam;
  engine::Ref<engine::CameraPathAnimator> CarComing, CarGoing;
  engine::Ref<engine::GameObject> hud, player, dummyPlayer;
  engine::Ref<engine::Animator> driverAnimator;
  engine::Ref<engine::GameObject> driver, driverTarget;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> carDoor;
  engine::Ref<engine::ScreenFader> camFade;
  engine::Ref<engine::AudioSource> carSound;
  int hintCount = 0;

  void start() override;
  void on_destroy() override;

  void StartCarComing();
  void CarGoingStart();
  void StartJourney();
  void CarLoop1End();
  void RechDestination();
  void HudOff();
  void ChangeCamera();
  void AllowToMove();
  void SwitchCam();
  void FadeInn();
  void RobCar();

  static void register_methods(engine::MethodTable<CarMovement>& m) {
    m.add("StartCarComing", &CarMovement::StartCarComing);
    m.add("CarGoingStart", &CarMovement::CarGoingStart);
    m.add("HudOff", &CarMovement::HudOff);
    m.add("ChangeCamera", &CarMovement::ChangeCamera);
    m.add("AllowToMove", &CarMovement::AllowToMove);
    m.add("SwitchCam", &CarMovement::SwitchCam);
    m.add("FadeInn", &CarMovement::FadeInn);
    m.add("RobCar", &CarMovement::RobCar);
  }

 private:
  void jamHero(bool jam);
  void spinWheels(bool on);
  engine::Routine sweepCamera();
  engine::Routine openDoor();
  engine::Routine closeDoor();

  engine::EventToken comingStarted_{}, comingEnded_{}, goingStarted_{}, goingEnded_{};
};
