// The twin-stick gun of the hero and of firing guards: the hero's fire stick
// calls Delay once per press and fireBullets every frame it is held; the gun
// keeps its own fire interval.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class FireController : public engine::Behaviour<FireController> {
 public:
  engine::Ref<engine::GameObject> smoke, ignoreCollision;
  engine::Ref<engine::GameObject> rocketConstant;  // the bullet template
  engine::Ref<engine::GameObject> shell, shellPos;
  float bulletSpeed = 0;
  float damage = 0;
  float ammoCount = 0;
  bool OverrideDamage = false;
  engine::Ref<engine::GameObject> bulletPrefab;  // the last bullet spawned
  float gunReload = 0;                           // time since the last shot
  engine::Ref<engine::AudioSource> firingSound;
  float gunFireRate = 0.07f;  // minimum time between shots

  // One shot when the fire interval allows it.
  void fireBullets();
  void Delay();
  void GunStraight();

  static void register_methods(engine::MethodTable<FireController>& m);
};
