// The three other control schemes of the vehicle: the keyboard, two stick
// widgets (drive and turret) read as force and direction, and bare thumbs
// on the two halves of the screen. Each acts only through the track torques.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TouchStick;
}
class ShipController;

class KeyBoardController : public engine::Behaviour<KeyBoardController> {
 public:
  engine::Ref<ShipController> Tank;
  void update() override;
};

class DoubleJoyStickController : public engine::Behaviour<DoubleJoyStickController> {
 public:
  static constexpr float touchForce = 20, touchX = 60, touchY = 50;
  static constexpr float touchForceTurret = 30, touchXTurret = 30;

  engine::Ref<engine::TouchStick> TankControlJoyStick, TurretControlJoyStick;
  engine::Ref<ShipController> Tank;
  void update() override;
};

class touchController : public engine::Behaviour<touchController> {
 public:
  engine::Ref<ShipController> Tank;
  // Finger ids, -1 while free. Fingers are followed by id, so one lifted
  // ahead of another in the touch list does not shift the other's slot.
  int leftTouchIndex = -1, rightTouchIndex = -1;
  engine::Vec2 initialPositionLeft, initialPositionRight;
  float turretFactor = 0, moveFactor = 0, turnFactor = 0;

  void awake() override;
  void late_update() override;
};
