// Pools of effects and sounds for short-lived things (muzzle flashes, hit
// sparks, one-shot sounds): spawning reuses a resting copy of the template
// when there is one, despawning puts a copy back to rest. Sounds are not
// heard; each play is recorded so tests can read what played.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class GameObject;
class Transform;

struct PooledSound {
  std::string clip;
  Vec3 position;
  float volume = 1;
  double time = 0;  // scaled time of the play
};

class PoolManager final : public Service {
 public:
  explicit PoolManager(World& world) : world_(world) {}
  void after_update(World& world) override;
  void scene_unloaded(World& world) override;
  void object_destroyed(World& world, GameObject& object) override;

  // A copy of `original`, active at the given pose.
  GameObject* spawn(const GameObject& original, Vec3 position, Quat rotation,
                    Transform* parent = nullptr);
  // Puts a spawned copy to rest (after `delay` scaled seconds); an object
  // the pool did not hand out is destroyed instead.
  void despawn(GameObject* object, float delay = 0);
  bool is_spawned(const GameObject* object) const;
  // Resting copies of a template.
  int resting(const GameObject& original) const;

  void play_sound(std::string clip, Vec3 position, float volume = 1);
  const std::vector<PooledSound>& played_sounds() const { return sounds_; }

 private:
  struct Pool {
    std::vector<Ref<GameObject>> resting;
  };
  struct Pending {
    Ref<GameObject> object;
    double due;
  };
  void rest(GameObject& object);

  World& world_;
  std::map<std::uint64_t, Pool> pools_;             // by template id
  std::map<std::uint64_t, std::uint64_t> spawned_;  // copy id -> template id
  std::vector<Pending> pending_;
  std::vector<PooledSound> sounds_;
};

}  // namespace engine
