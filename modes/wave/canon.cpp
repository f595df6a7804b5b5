/*
 * Fires pooled bullets for a player's or a computer's gun. setFire() stores the muzzle and then
 * either fires one shot by name or starts the continuousFire routine, which repeats Fire() until
 * stopCPUFire(). Fire() chooses between straight and homing shots and gets each bullet from
 * takeBullet(). The trigger methods only set flags; they launch nothing themselves.
 */
#include "modes/wave/canon.h"

#include "core/methods.h"
#include "core/object_pool.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"

void Canon::start() {
  // Only the player's gun reads its damage from the preferences; a computer's keeps the value set
  // in mBulletDamage.
  if (isFiredByPlayer)
    mBulletDamage =
        static_cast<float>(PreferenceManager::getAirGunAttack(Constants::currentSelectedGunAttack));
  if (isTriggerOn) isFiring = true;
  if (engine::GameObject* prefab = bulletPrefab.get()) ObjectPool::CreatePool(*prefab);
}

void Canon::triggerOn() {
  isTriggerOn = true;
  isFiring = true;
}

void Canon::setFire(engine::GameObject* muzzle) {
  BulletTransform = muzzle;
  // The start delay the requests carry is taken by neither: the first shot goes at once.
  if (isFiredByPlayer)
    call("Fire");
  else
    start_routine("continuousFire");
}

void Canon::stopCPUFire() {
  stop_routine("continuousFire");
}

engine::GameObject* Canon::takeBullet() {
  engine::GameObject* prefab = bulletPrefab.get();
  if (!prefab) return nullptr;
  // Without a muzzle the bullet leaves from the gun's own object.
  engine::GameObject* muzzle = BulletTransform ? BulletTransform.get() : &game_object();
  engine::GameObject* shot =
      ObjectPool::Spawn(*prefab, muzzle->transform().position(), muzzle->transform().rotation());
  if (!shot) return nullptr;
  if (auto* b = shot->get<Bullet>()) {
    b->onSpawn(isPlayerBullet, mBulletDamage);
    b->shootSpeed = bulletSpeed;
  }
  return shot;
}

void Canon::Fire() {
  if (!game_object().active_in_hierarchy()) return;
  if (mBulletPattern == Constants::Bullet_Pattern::STRAIGHT) {
    if (engine::GameObject* shot = takeBullet())
      if (auto* b = shot->get<Bullet>()) b->fire();
  } else {
    engine::GameObject* target =
        isFiredByPlayer ? world().find_with_tag("enemy") : Methods::getPlayer();
    // The target is checked before a bullet is taken, so a homing gun with nothing to aim at draws
    // none from the pool.
    if (target)
      if (engine::GameObject* shot = takeBullet())
        if (auto* b = shot->get<Bullet>())
          b->startFollowShot(target, bulletSpeed, followShotTolerance);
  }
  if (!isTriggerOn) isFiring = false;
}

engine::Routine Canon::continuousFire() {
  for (;;) {
    Fire();
    co_await engine::wait_seconds(rateOfFire);
  }
}
