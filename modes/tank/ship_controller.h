// The tank mode's player vehicle: six wheels, a turret it turns on its own
// transform, the two track torques the keyboard, two-stick and touch schemes
// set, and the stick torque the one-stick scheme sets through ControlChanged.
// Its rockets are pooled Bullets launched from the turret's muzzle.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class WheelCollider;
}  // namespace engine

class ShipController : public engine::Behaviour<ShipController> {
 public:
  static constexpr float steerTorque = 1;
  static constexpr float steerBiasHigh = 1.05f;
  static constexpr float steerBiasLow = 1;
  static constexpr float tireDispTorque = 10;
  static constexpr float speedMax = 70;
  static constexpr float chainBias = 0.1f;

  float forwardTorque = 500;
  float backwardTorque = 40;  // two thirds of forwardTorque once the vehicle starts
  float turretTorque = 0.5f;
  float speedLeft = 0, speedRight = 0;
  bool backward = false;

  engine::Ref<engine::WheelCollider> leftFront, leftMiddle, leftBack;
  engine::Ref<engine::WheelCollider> rightFront, rightMiddle, rightBack;
  engine::Ref<engine::GameObject> toFollow;  // the turret

  float t_speed = 0;
  float t_brake = 0;
  float t_speed_max = 10;
  float t_streerAngle = 10;

  // The rockets: templates of pooled Bullets, launched from `muzzle` along its forward.
  engine::Ref<engine::GameObject> rocketPrefab;
  engine::Ref<engine::GameObject> guidedRocketPrefab;
  engine::Ref<engine::GameObject> muzzle;
  float guidedRocketSpeed = 15;

  void setIdle();
  void setIdleRotation();
  void moveForward();
  void moveBackward();
  void moveLeft();
  void moveRight();
  void followTurret();
  void turnTurretLeft() { turnTurretLeft(1); }
  void turnTurretRight() { turnTurretRight(1); }
  void turnTurretLeft(float factor);
  void turnTurretRight(float factor);
  virtual void fireRocket();
  void fireGuidedRocket();
  void ControlChanged(engine::Vec3 stick);

  void start() override;
  void fixed_update() override;

  static void register_methods(engine::MethodTable<ShipController>& m);

 private:
  engine::Routine rocketRoutine();
  engine::GameObject* launch(engine::GameObject* prefab);
  float rpm(const engine::Ref<engine::WheelCollider>& w) const;
};
