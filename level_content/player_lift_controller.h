// The hero's lift rides. The builder writes the floors as their names
// ("FirstFloor"): the car waits at the floor he is on, the ride goes to the
// one the level asks for. A ride walks him into the car, carries him up with
// the HUD off and the lift camera on, and gives everything back a little
// after the car has arrived and the doors there open.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
class Controller3DExample;

class PlayerLiftController : public engine::Behaviour<PlayerLiftController> {
 public:
  std::vector<engine::Ref<engine::GameObject>> buttonList;
  engine::Ref<engine::GameObject> firingJoystick, superMoveButton, gunSwitchButton, arrow;
  std::vector<engine::Ref<engine::Collider>> floorsCollider;
  engine::Ref<engine::GameObject> FwdButton;
  engine::Ref<engine::GameObject> floorParent;
  engine::Ref<engine::NavMeshAgent> playerAgent;
  engine::Ref<engine::GameObject> liftCam, playerCam;
  engine::Ref<Controller3DExample> playerController;
  std::string floorSelected = "NotSelected";
  std::string currentFloor = "NotSelected";
  engine::Ref<engine::GameObject> targetFloor, lift;
  engine::Ref<engine::GameObject> playerGrandParent;
  engine::Ref<engine::Rigidbody> playerRigidbody;
  engine::Ref<engine::GameObject> liftDoor;
  engine::Ref<engine::AudioSource> liftMoveSFX;
  bool isPlayerEntering = false;
  int fastForwardLiftSpeed = 1;
  float upTime = 10;
  bool useLiftAllow = false;

  static constexpr int kCarpetRidingLayer = 0;
  static constexpr int kCarpetIdleLayer = 28;

  void update() override;

  void MoveLift();
  void MoveLiftToTargetFloor();
  void ShowLiftCam();
  void LiftReachSpecificFloor();
  void LiftTweenEnded();
  void MoveLiftFast();
  void MoveLiftSlow();
  void FloorOn() {}
  void FloorOff() {}
  void ButtonsStatus(bool status);
  void ColliderOnOff(bool status);

  static void register_methods(engine::MethodTable<PlayerLiftController>& m);

 private:
  engine::GameObject* floor_named(const std::string& name) const;
  void carpet_layer(int layer);
  void controls(bool on);
};
