// Pools of inactive copies keyed by template object. The pool object
// ("_ObjectPool") belongs to the scene that first asked for it and dies with
// it; the next request makes a new, empty pool.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ObjectPool : public engine::Behaviour<ObjectPool> {
 public:
  // The pool of the current scene, made on first use.
  static ObjectPool& instance();

  static void CreatePool(engine::GameObject& prefab);
  // Leaves `count` inactive copies in the template's free list.
  static void CreatePool(engine::GameObject& prefab, int count);

  static engine::GameObject* Spawn(engine::GameObject& prefab);
  static engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vec3 position);
  static engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vec3 position,
                                   engine::Quat rotation);
  // A copy handed out by a pool goes back to it; anything else is destroyed.
  static void Recycle(engine::GameObject& instance);
  // As Recycle, but a copy already back in its pool is left alone, so a timed
  // remover and a first contact may both let the same copy go.
  static void Release(engine::GameObject& instance);
  // Free live copies of the template; 0 when it has no pool.
  static int Count(const engine::GameObject& prefab);
  static void Clear();

 private:
  using Key = std::uint64_t;
  static Key key_of(const engine::GameObject& g) { return g.id().key(); }

  static inline engine::Ref<ObjectPool> _instance;
  std::unordered_map<Key, std::deque<engine::Ref<engine::GameObject>>> objectLookup;
  // Copies handed out, with the template they came from.
  std::unordered_map<Key, Key> instanceLookup;
};
