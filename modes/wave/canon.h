// A gun that fires pooled bullets from its muzzle: straight along the
// muzzle, or homing on a target (the first unit tagged "enemy" for the
// player's gun, the player for a computer's). The player's gun fires a shot
// per call of "Fire"; a computer's fires on its own every `rateOfFire`.
#pragma once

#include "core/constants.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

class Canon : public engine::Behaviour<Canon> {
 public:
  engine::Ref<engine::GameObject> bulletPrefab;
  Constants::Bullet_Pattern mBulletPattern = Constants::Bullet_Pattern::STRAIGHT;
  bool isTriggerOn = false;
  bool isFiredByPlayer = true;
  float rateOfFire = 0.25f;
  float angleOfFire = 90;
  int numberOfBullets = 2;
  float bulletSpeed = 10;
  float startDelay = 1;
  float followShotTolerance = 2;
  bool isPlayerBullet = true;
  engine::Ref<engine::GameObject> BulletTransform;  // the muzzle
  float mBulletDamage = 0;
  bool isFiring = false;

  void start() override;
  void triggerOn();
  void triggerOff() { isTriggerOn = false; }
  void setFire(engine::GameObject* muzzle);
  void stopCPUFire();
  void Fire();

  static void register_methods(engine::MethodTable<Canon>& m) {
    m.add("Fire", &Canon::Fire);
    m.add("triggerOn", &Canon::triggerOn);
    m.add("triggerOff", &Canon::triggerOff);
    m.add("stopCPUFire", &Canon::stopCPUFire);
    m.add("continuousFire", &Canon::continuousFire);
  }

 private:
  engine::Routine continuousFire();
  // A bullet from the pool at the muzzle, given its damage and speed; none without a template.
  engine::GameObject* takeBullet();
};
