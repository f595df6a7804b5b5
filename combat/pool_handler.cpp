/*
 * Makes a pool for each effect template in awake, then serves a request by spawning a copy at the
 * position and starting its script. An unset template is skipped both times, and a copy that lacks
 * the script is spawned but not started.
 */
#include "combat/pool_handler.h"

#include "combat/blood_splat_script.h"
#include "combat/destroy_bullet.h"
#include "combat/fire_effect_particle_script.h"
#include "core/object_pool.h"
#include "engine/scene/game_object.h"

void PoolHandler::awake() {
  // With several handlers, the last one to awake is the one Instance refers to.
  Instance = this;
  for (engine::GameObject* t : {bslpatPrefab.get(), bulletPrefab.get(), fireEffectPrefab.get()})
    if (t) ObjectPool::CreatePool(*t, kPoolSize);
}

engine::GameObject* PoolHandler::getFireEffect(engine::Vec3 position) {
  return fireEffectPrefab ? ObjectPool::Spawn(*fireEffectPrefab, position) : nullptr;
}

void PoolHandler::showSplat(engine::Vec3 position) {
  if (!bslpatPrefab) return;
  if (auto* g = ObjectPool::Spawn(*bslpatPrefab, position))
    if (auto* splat = g->get<BloodSplatScript>()) splat->playSplat();
}

void PoolHandler::spawnShell(engine::Vec3 position) {
  if (!bulletPrefab) return;
  if (auto* g = ObjectPool::Spawn(*bulletPrefab, position))
    if (auto* shell = g->get<DestroyBullet>()) shell->playAnim();
}

void PoolHandler::spawnFireEffect(engine::Vec3 position, engine::Vec3 euler, int matId) {
  // A null from getFireEffect covers both an unset template and a spawn that gave nothing.
  if (auto* g = getFireEffect(position))
    if (auto* jet = g->get<FireEffectParticleScript>()) jet->fire(euler, matId);
}
