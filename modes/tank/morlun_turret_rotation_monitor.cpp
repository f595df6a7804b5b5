/*
 * Adds up the turret turns announced by the joystick controller's static events and raises one
 * event per direction learnt. Right turns count only once left is done.
 */
#include "modes/tank/morlun_turret_rotation_monitor.h"

#include "engine/scene/ref.h"
#include "modes/tank/single_joy_stick_controller.h"

void MorlunTurretRotationMonitor::on_enable() {
  // The handlers hold a Ref instead of this, so a call after the component has gone does nothing.
  engine::Ref<MorlunTurretRotationMonitor> self(this);
  left_ = SingleJoyStickController::OnTurnTurretLeft.add([self](float v) {
    if (self) self->turnedLeft(v);
  });
  right_ = SingleJoyStickController::OnTurnTurretRight.add([self](float v) {
    if (self) self->turnedRight(v);
  });
}

void MorlunTurretRotationMonitor::on_disable() {
  SingleJoyStickController::OnTurnTurretLeft.remove(left_);
  SingleJoyStickController::OnTurnTurretRight.remove(right_);
}

void MorlunTurretRotationMonitor::turnedLeft(float v) {
  if (IsLeftDone) return;
  Left += v;
  // Left turns arrive negative: at the default 0.25, two of -0.15 sum to -0.3 and pass.
  if (Left < -LearnThreshold) {
    IsLeftDone = true;
    Right = 0;
    OnLeftDone.raise();
  }
}

void MorlunTurretRotationMonitor::turnedRight(float v) {
  if (!IsLeftDone || IsRightDone) return;
  Right += v;
  if (Right > LearnThreshold) {
    IsRightDone = true;
    OnRightDone.raise();
  }
}
