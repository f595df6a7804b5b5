// The twin-stick gun of the hero and of firing guards: the hero's fire stick
// calls Delay once per press and fireBullets every frame it is held; a firing
// guard calls fireBullets once per attack pass. The gun keeps its own fire
// interval in scaled time, so it fires at the same rate whoever calls it and
// however often.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class BulletController;

class FireController : public engine::Behaviour<FireController> {
 public:
  engine::Ref<engine::GameObject> smoke, ignoreCollision;  // not used
  // The bullet template (a constant-force body with a BulletController);
  // bullets come from its pool and go back to it.
  engine::Ref<engine::GameObject> rocketConstant;
  engine::Ref<engine::GameObject> shell, shellPos;  // ejected shell and where it leaves
  float bulletSpeed = 0;
  float damage = 0;  // copied into every bullet
  float ammoCount = 0;
  bool OverrideDamage = false;
  engine::Ref<engine::GameObject> bulletPrefab;  // the last bullet spawned
  engine::Ref<BulletController> bullet;          // its controller
  float gunReload = 0;                           // time since the last shot
  engine::Ref<engine::AudioSource> firingSound;
  float gunFireRate = 0.07f;  // minimum time between shots, in seconds

  // One shot when more than gunFireRate of scaled time passed since the last.
  void fireBullets();
  void Delay();
  void GunStraight();

  static void register_methods(engine::MethodTable<FireController>& m);

 private:
  void spawnShell();
  // Scaled game time of the last shot; none yet, so the first call fires.
  double lastShot_ = -1e9;
};
