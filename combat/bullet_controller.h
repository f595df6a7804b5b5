// A twin-stick bullet. It hurts by the tag of what it touches, not by who
// fired it: a guard's bullet hurts the hero and other guards alike. It lives
// until its first contact, at most 1 s, and goes back to its pool either way.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BulletController : public engine::Behaviour<BulletController> {
 public:
  engine::Ref<engine::GameObject> body, explosionParticle;  // not used
  float damage = 3;                                         // overwritten by the gun
  float timeOut = 5;                                        // not used
  bool IsBullet = false;                                    // not used

  // Packaged effects copied at a hit.
  static constexpr const char* kBloodSplat = "BloodSplat";
  static constexpr const char* kBulletImpact = "BulletImpact";
  static constexpr float kLifeTime = 1;

  void on_enable() override;
  void on_collision_enter(const engine::Collision& c) override;
  void DestroyBullet();
  // Stops the bullet's emitter and lets it go; nothing calls it.
  void KillObject();

  static void register_methods(engine::MethodTable<BulletController>& m) {
    m.add("DestroyBullet", &BulletController::DestroyBullet);
    m.add("KillObject", &BulletController::KillObject);
  }

 private:
  bool spent_ = false;
};

// Copies a packaged effect template from its pool at a pose; nothing when the
// resource is missing.
engine::GameObject* spawn_packaged_effect(engine::World& world, const char* path,
                                          engine::Vec3 position, engine::Quat rotation);
