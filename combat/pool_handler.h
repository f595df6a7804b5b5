// Pools of five for blood splats, spinning shells and fire jets, with the
// spawn operations the effects are taken through.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class PoolHandler : public engine::Behaviour<PoolHandler> {
 public:
  static inline engine::Ref<PoolHandler> Instance;
  static constexpr int kPoolSize = 5;

  engine::Ref<engine::GameObject> fireEffectPrefab;  // FireEffectParticleScript template
  engine::Ref<engine::GameObject> bslpatPrefab;      // BloodSplatScript template
  engine::Ref<engine::GameObject> bulletPrefab;      // DestroyBullet template
  int rocketQuantity = 0, fireEffectQuantity = 0;    // not used

  void awake() override;
  engine::GameObject* getFireEffect(engine::Vec3 position);
  void showSplat(engine::Vec3 position);
  void spawnShell(engine::Vec3 position);
  void spawnFireEffect(engine::Vec3 position, engine::Vec3 euler, int matId);
};
