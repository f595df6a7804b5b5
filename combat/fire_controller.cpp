#include "combat/fire_controller.h"

#include <cmath>

#include "combat/bullet_controller.h"
#include "core/constants.h"
#include "core/object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void FireController::fireBullets() {
  // Counting calls would tie the rate to the caller: a guard asks once per
  // attack pass, the hero once per frame. Scaled time since the last shot
  // holds for both, and under slow motion too.
  const double now = world().time().time();
  const double since = now - lastShot_;
  gunReload = static_cast<float>(since);
  if (!(since > gunFireRate)) return;

  if (firingSound) firingSound->mute = false;
  lastShot_ = now;
  gunReload = 0;

  engine::GameObject* tmpl = rocketConstant.get();
  if (!tmpl) return;
  // The muzzle is this object: its position and yaw.
  const engine::Vec3 at = transform().position();
  const engine::Quat facing = transform().rotation();
  ObjectPool::CreatePool(*tmpl);
  engine::GameObject* shot = ObjectPool::Spawn(*tmpl, at, facing);
  if (!shot) return;
  bulletPrefab = shot;
  // The heading is taken from the yaw with 3.14 for pi, as the gun always did.
  const float yaw = transform().euler_angles().y * 3.14f / 180.0f;
  if (auto* body = shot->get<engine::Rigidbody>()) {
    body->set_angular_velocity(engine::Vec3::zero());
    // By acceleration, so the round's weight does not change its flight.
    body->add_relative_force({0, 0, bulletSpeed}, engine::ForceMode::Acceleration);
    body->set_velocity({std::sin(yaw) * bulletSpeed, 0, std::cos(yaw) * bulletSpeed});
  }
  spawnShell();
  if (auto* controller = shot->get<BulletController>()) {
    controller->damage = damage;
    bullet = controller;
  }
}

void FireController::spawnShell() {
  engine::GameObject* tmpl = shell.get();
  engine::GameObject* from = shellPos.get();
  if (!tmpl || !from) return;
  ObjectPool::CreatePool(*tmpl);
  engine::GameObject* s =
      ObjectPool::Spawn(*tmpl, from->transform().position(), from->transform().local_rotation());
  if (!s) return;
  if (auto* body = s->get<engine::Rigidbody>()) {
    // A reused shell must not keep the fall of its last flight.
    body->set_velocity(engine::Vec3::zero());
    body->add_force(engine::Vec3{0, 1, 0} * 80.0f);
  }
}

void FireController::Delay() {
  Constants::isGunStraight = true;
}
void FireController::GunStraight() {
  Constants::isGunStraight = true;
}

void FireController::register_methods(engine::MethodTable<FireController>& m) {
  m.add("Delay", &FireController::Delay);
  m.add("GunStraight", &FireController::GunStraight);
}
