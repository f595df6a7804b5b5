// The call forms that take the template or the instance first.
#pragma once

#include "core/object_pool.h"

// Forwards pool calls to ObjectPool with the arguments unchanged and keeps no state of its own.
// Both classes reach the same pool, so a copy spawned through one can be recycled through the
// other. Release and Clear have no form here and are called on ObjectPool itself.
class ObjectPoolExtensions {
 public:
  static void CreatePool(engine::GameObject& prefab) { ObjectPool::CreatePool(prefab); }
  static void CreatePool(engine::GameObject& prefab, int count) {
    ObjectPool::CreatePool(prefab, count);
  }
  static engine::GameObject* Spawn(engine::GameObject& prefab) { return ObjectPool::Spawn(prefab); }
  static engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vec3 position) {
    return ObjectPool::Spawn(prefab, position);
  }
  static engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vec3 position,
                                   engine::Quat rotation) {
    return ObjectPool::Spawn(prefab, position, rotation);
  }
  static void Recycle(engine::GameObject& instance) { ObjectPool::Recycle(instance); }
  static int Count(const engine::GameObject& prefab) { return ObjectPool::Count(prefab); }
};
