/*
 * Each physics step turns the two stored track speeds into wheel torque, after cutting them if a
 * middle wheel spins too fast.
 */
#include "modes/tank/tank_controller.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/game_object.h"

void TankController::fixed_update() {
  if (!game_object().compare_tag("PlayerTank")) return;
  auto rpm = [](const engine::Ref<engine::WheelCollider>& w) { return w ? w->rpm() : 0.0f; };
  // The halved speeds are stored, so they keep shrinking while over the limit: 80, 40, 20.
  if (std::fabs(rpm(rightMiddle)) > speedMax || std::fabs(rpm(leftMiddle)) > speedMax) {
    speedLeft /= 2;
    speedRight /= 2;
  }
  for (auto* w : {&leftFront, &leftMiddle, &leftBack})
    if (*w) (*w)->motor_torque = speedLeft;
  for (auto* w : {&rightFront, &rightMiddle, &rightBack})
    if (*w) (*w)->motor_torque = speedRight;
  // Both sides must roll back; turning on the spot does not count.
  backward = rpm(rightMiddle) < -2 && rpm(leftMiddle) < -2;
}

void TankController::fireRocket() {
  if (game_object().compare_tag("PlayerTank"))
    if (auto* src = game_object().get<engine::AudioSource>()) src->play();
}
