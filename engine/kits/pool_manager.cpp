/*
 * Copies are grouped by their template's id: spawn takes one from the group's resting list or
 * instantiates a new one, and notes in spawned_ which template it came from. Putting a copy to
 * rest uses that note to find its group again. Delayed despawns wait in pending_ until
 * after_update finds them due. Unloading a scene clears the resting lists, the notes and the
 * waiting despawns, but keeps the record of played sounds.
 */
#include "engine/kits/pool_manager.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

GameObject* PoolManager::spawn(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
  World& world = original.world();
  const std::uint64_t key = original.id().key();
  Pool& pool = pools_[key];
  // Taken from the back, so the copy put to rest last is reused first.
  while (!pool.resting.empty()) {
    GameObject* g = pool.resting.back().get();
    pool.resting.pop_back();
    // A resting copy may have died with its scene; take the next.
    if (!g || g->is_destroying()) continue;
    // Activation comes last, so whatever it triggers finds the copy already under its parent and
    // in place.
    g->transform().set_parent(parent, false);
    g->transform().set_position(position);
    g->transform().set_rotation(rotation);
    g->set_active(true);
    spawned_[g->id().key()] = key;
    return g;
  }
  GameObject* g = world.instantiate(original, position, rotation, parent);
  g->set_active(true);
  spawned_[g->id().key()] = key;
  return g;
}

void PoolManager::despawn(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    pending_.push_back({Ref<GameObject>(object), object->world().time().time() + delay});
    return;
  }
  rest(*object);
}

void PoolManager::rest(GameObject& object) {
  auto it = spawned_.find(object.id().key());
  if (it == spawned_.end()) {
    // Already resting: a second despawn changes nothing.
    for (const auto& [key, pool] : pools_)
      for (const Ref<GameObject>& r : pool.resting)
        if (r.get() == &object) return;
    object.world().destroy(&object);
    return;
  }
  Pool& pool = pools_[it->second];
  spawned_.erase(it);
  object.set_active(false);
  pool.resting.emplace_back(&object);
}

bool PoolManager::is_spawned(const GameObject* object) const {
  return object && spawned_.count(object->id().key()) != 0;
}

int PoolManager::resting(const GameObject& original) const {
  auto it = pools_.find(original.id().key());
  if (it == pools_.end()) return 0;
  // References to destroyed copies can linger in the list until spawn pops them, so only live ones
  // count.
  return static_cast<int>(std::count_if(it->second.resting.begin(), it->second.resting.end(),
                                        [](const Ref<GameObject>& r) { return bool(r); }));
}

void PoolManager::play_sound(std::string clip, Vec3 position, float volume) {
  sounds_.push_back({std::move(clip), position, volume, world_.time().time()});
}

void PoolManager::after_update(World& world) {
  const double now = world.time().time();
  // Entries still waiting move to the front and due ones to the back, both in their old order.
  auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                   [&](const Pending& p) { return p.due > now + 1e-6; });
  // Due entries leave pending_ before any is put to rest, because deactivating a copy may run code
  // that calls despawn and changes the list.
  std::vector<Pending> ready(due, pending_.end());
  pending_.erase(due, pending_.end());
  for (Pending& p : ready)
    if (GameObject* g = p.object.get()) rest(*g);
}

void PoolManager::object_destroyed(World&, GameObject& object) {
  spawned_.erase(object.id().key());
}

void PoolManager::scene_unloaded(World&) {
  // The copies died with the scene; their ids are never reused.
  spawned_.clear();
  pending_.clear();
  for (auto& [key, pool] : pools_) pool.resting.clear();
}

}  // namespace engine
