/*
 * Reuses copies of prefabs through two tables: objectLookup holds the free copies per prefab, and
 * instanceLookup maps each pooled copy in use to its prefab. Spawn moves a copy from the first
 * table to the second and activates it; Recycle moves it back, parks it under the pool object and
 * deactivates it. A prefab is pooled only after CreatePool; copies of others are made plainly and
 * destroyed on Recycle.
 */
#include "core/object_pool.h"

#include "engine/scene/world.h"

ObjectPool& ObjectPool::instance() {
  if (ObjectPool* pool = _instance.get()) return *pool;
  engine::GameObject* holder = engine::World::current().create("_ObjectPool");
  holder->transform().set_local_position(engine::Vec3::zero());
  ObjectPool* pool = holder->add<ObjectPool>();
  _instance = pool;
  return *pool;
}

void ObjectPool::CreatePool(engine::GameObject& prefab) {
  instance().objectLookup.try_emplace(key_of(prefab));
}

void ObjectPool::CreatePool(engine::GameObject& prefab, int count) {
  CreatePool(prefab);
  if (count <= 0) return;
  // The copies are all spawned before one is recycled; recycling each at once would hand out the
  // same copy again. With 3 free and a count of 5, the loop takes those 3 and makes 2, leaving 5
  // free.
  std::vector<engine::Ref<engine::GameObject>> made;
  for (int i = 0; i < count; ++i) made.emplace_back(Spawn(prefab));
  for (auto& copy : made)
    if (copy) Recycle(*copy);
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject& prefab) {
  return Spawn(prefab, engine::Vec3::zero(), engine::Quat::identity());
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject& prefab, engine::Vec3 position) {
  return Spawn(prefab, position, engine::Quat::identity());
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject& prefab, engine::Vec3 position,
                                      engine::Quat rotation) {
  engine::World& world = engine::World::current();
  ObjectPool& pool = instance();
  auto list = pool.objectLookup.find(key_of(prefab));
  // Not pooled: an untracked copy, which Recycle destroys.
  if (list == pool.objectLookup.end()) return world.instantiate(prefab, position, rotation);

  auto& free = list->second;
  while (!free.empty()) {
    engine::GameObject* copy = free.front().get();
    free.pop_front();
    // Entries whose object was destroyed while it lay free are dropped, and the search goes on.
    if (!copy || copy->is_destroying()) continue;
    // Detached first, so that the local position and rotation set next are world values.
    copy->transform().set_parent(nullptr);
    copy->transform().set_local_position(position);
    copy->transform().set_local_rotation(rotation);
    copy->set_active(true);
    pool.instanceLookup[key_of(*copy)] = key_of(prefab);
    return copy;
  }
  engine::GameObject* copy = world.instantiate(prefab, position, rotation);
  pool.instanceLookup[key_of(*copy)] = key_of(prefab);
  return copy;
}

void ObjectPool::Recycle(engine::GameObject& instance_object) {
  ObjectPool& pool = instance();
  auto record = pool.instanceLookup.find(key_of(instance_object));
  if (record == pool.instanceLookup.end()) {
    engine::World::current().destroy(&instance_object);
    return;
  }
  pool.objectLookup[record->second].emplace_back(&instance_object);
  pool.instanceLookup.erase(record);
  instance_object.transform().set_parent(&pool.transform());
  instance_object.set_active(false);
}

// A second call for a copy already parked is ignored: it has no record and sits under the pool,
// and Recycle would destroy it.
void ObjectPool::Release(engine::GameObject& instance_object) {
  if (instance_object.is_destroying()) return;
  ObjectPool& pool = instance();
  if (!pool.instanceLookup.count(key_of(instance_object)) &&
      instance_object.transform().parent() == &pool.transform())
    return;
  Recycle(instance_object);
}

int ObjectPool::Count(const engine::GameObject& prefab) {
  ObjectPool& pool = instance();
  auto list = pool.objectLookup.find(key_of(prefab));
  if (list == pool.objectLookup.end()) return 0;
  int live = 0;
  for (const auto& copy : list->second)
    if (copy && !copy->is_destroying()) ++live;
  return live;
}

// Forgets the copies without destroying them: those in use become untracked, so Recycle destroys
// them, and a prefab needs CreatePool again to be pooled.
void ObjectPool::Clear() {
  ObjectPool& pool = instance();
  pool.objectLookup.clear();
  pool.instanceLookup.clear();
}
