/*
 * Turns control input into wheel torque, turret turns and rockets. The track methods set speedLeft
 * and speedRight, ControlChanged sets t_speed and t_brake, and fixed_update adds the torques up
 * and writes them to the wheels at each physics step. That step also refreshes backward, which
 * moveLeft and moveRight read to swap their signs. Rockets take a separate path: launch spawns
 * them, and the caller fires them straight or sends them after a target.
 */
#include "modes/tank/ship_controller.h"

#include <cmath>

#include "core/methods.h"
#include "core/object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"
#include "modes/tank/turret_aim_script.h"

namespace {
const char* const kPlayerTank = "PlayerTank";
}

void ShipController::register_methods(engine::MethodTable<ShipController>& m) {
  m.add("setIdle", &ShipController::setIdle);
  m.add("moveForward", &ShipController::moveForward);
  m.add("moveBackward", &ShipController::moveBackward);
  m.add("moveLeft", &ShipController::moveLeft);
  m.add("moveRight", &ShipController::moveRight);
  m.add("fireRocket", &ShipController::fireRocket);
  m.add("fireGuidedRocket", &ShipController::fireGuidedRocket);
}

void ShipController::start() {
  if (auto* rb = game_object().get<engine::Rigidbody>()) rb->set_center_of_mass({0, -1.8f, 0});
  // With the default forwardTorque of 500 this gives about 333, replacing the field's initial 40.
  backwardTorque = forwardTorque * 2 / 3;
  speedLeft = speedRight = 0;
  backward = false;
}

float ShipController::rpm(const engine::Ref<engine::WheelCollider>& w) const {
  return w ? w->rpm() : 0.0f;
}

void ShipController::fixed_update() {
  if (!game_object().compare_tag(kPlayerTank)) return;
  // Track torques halve at each step while either middle wheel is above speedMax: 500 becomes 250,
  // then 125. They stay reduced until a movement method sets them again.
  if (std::fabs(rpm(rightMiddle)) > speedMax || std::fabs(rpm(leftMiddle)) > speedMax) {
    speedLeft /= 2;
    speedRight /= 2;
  }
  // The stick torque drives all six wheels; the track torques of the other
  // schemes add to it on their own side, so every scheme moves this vehicle.
  for (auto* side : {&leftFront, &leftMiddle, &leftBack, &rightFront, &rightMiddle, &rightBack}) {
    engine::WheelCollider* w = side->get();
    if (!w) continue;
    bool left = side == &leftFront || side == &leftMiddle || side == &leftBack;
    w->motor_torque = t_speed + (left ? speedLeft : speedRight);
    w->brake_torque = t_brake;
  }
  // Both middle wheels must roll back faster than 2 rpm, so turning on the spot does not count as
  // reversing.
  backward = rpm(rightMiddle) < -2 && rpm(leftMiddle) < -2;
}

void ShipController::setIdle() {
  speedLeft = speedRight = 0;
}

void ShipController::setIdleRotation() {
  // Taking the larger torque drops the turn but keeps the drive: -500 and 577.5 both become 577.5.
  float high = std::max(speedLeft, speedRight);
  speedLeft = speedRight = high;
}

void ShipController::moveForward() {
  speedLeft = speedRight = forwardTorque;
}

void ShipController::moveBackward() {
  speedLeft = speedRight = -backwardTorque;
}

void ShipController::moveLeft() {
  float sign = backward ? -1.0f : 1.0f;
  speedLeft = -forwardTorque * sign;
  speedRight = forwardTorque * steerBiasHigh * 1.1f * sign;
}

void ShipController::moveRight() {
  float sign = backward ? -1.0f : 1.0f;
  speedRight = -forwardTorque * sign;
  speedLeft = forwardTorque * steerBiasHigh * sign;
}

void ShipController::followTurret() {
  if (!toFollow) return;
  float hull = std::fmod(transform().euler_angles().y + 360, 360.0f);
  float turret = std::fmod(toFollow->transform().euler_angles().y + 360, 360.0f);
  float d = hull - turret;
  // Takes the short way round: hull 350 and turret 10 give 340, which becomes -20, so the hull
  // turns right.
  if (d < -180) d += 360;
  if (d > 180) d -= 360;
  bool was_backward = backward;
  // Cleared for the calls below, so moveLeft and moveRight use their forward signs even while the
  // vehicle rolls back; the real state is put back afterwards.
  backward = false;
  if (std::fabs(d) < 5)
    speedLeft = speedRight = forwardTorque;
  else if (d > 0)
    moveLeft();
  else
    moveRight();
  backward = was_backward;
}

void ShipController::turnTurretLeft(float factor) {
  if (toFollow) toFollow->transform().rotate({0, -turretTorque * factor, 0});
}

void ShipController::turnTurretRight(float factor) {
  if (toFollow) toFollow->transform().rotate({0, turretTorque * factor, 0});
}

engine::Routine ShipController::rocketRoutine() {
  co_await engine::next_frame();
}

// Returns null for a missing prefab or a failed spawn. An object without a Bullet is still
// returned, so callers test for one before firing.
engine::GameObject* ShipController::launch(engine::GameObject* prefab) {
  if (!prefab) return nullptr;
  engine::Transform& from = muzzle ? muzzle->transform() : transform();
  engine::GameObject* shot = ObjectPool::Spawn(*prefab, from.position(), from.rotation());
  if (!shot) return nullptr;
  if (auto* b = shot->get<Bullet>()) b->onSpawn(true, b->damage);
  return shot;
}

void ShipController::fireRocket() {
  start_routine(rocketRoutine());
  if (engine::GameObject* shot = launch(rocketPrefab.get()))
    if (auto* b = shot->get<Bullet>()) b->fire();
}

void ShipController::fireGuidedRocket() {
  if (game_object().compare_tag(kPlayerTank) && Methods::isSoundEnabled)
    if (auto* src = game_object().get<engine::AudioSource>()) src->play();
  // Homes on the aim marker's lock; with nothing locked it flies straight.
  engine::GameObject* shot = launch(guidedRocketPrefab.get());
  if (!shot) return;
  auto* b = shot->get<Bullet>();
  if (!b) return;
  if (engine::GameObject* target = TurretAimScript::getTargettedShip())
    b->startFollowShot(target, guidedRocketSpeed, 0);
  else
    b->fire();
}

void ShipController::ControlChanged(engine::Vec3 stick) {
  const float F = forwardTorque;
  const float r = rpm(leftMiddle);
  t_speed = stick.y * F;
  // Pushing against the roll brakes in proportion to the stick: rolling forward with stick.y at
  // -0.5 and a torque of 500 gives 250.
  if (r > 0)
    t_brake = stick.y < 0 ? std::fabs(stick.y) * F : 0;
  else if (r < 0)
    t_brake = stick.y > 0 ? std::fabs(stick.y) * F : 0;
  // The upper bound is compared in double precision, so a float 0.3 already steers.
  double x = stick.x;
  // A stick at 0.5 with the default 10 gives -5: the rear wheels steer opposite to the stick,
  // which swings the nose towards it.
  float angle = (stick.x < -0.3f || x > 0.3) ? -(stick.x * t_streerAngle) : 0.0f;
  if (leftBack) leftBack->steer_angle = angle;
  if (rightBack) rightBack->steer_angle = angle;
  // Cuts the stick's drive at the limit in either direction: with the default 10, at 10 rpm
  // forward or 5 rpm backward.
  if (r >= t_speed_max || r <= t_speed_max * -0.5f) t_speed = 0;
}
