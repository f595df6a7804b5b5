// The ray-cast gun of a guard: each shot casts 60 m along its muzzle and
// hurts the hero when it meets him. It also fires by itself while the raw
// mouse axes move, a shot of 20 every timeBetweenBullets seconds.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Light;
class ParticleSystem;
}  // namespace engine

class EnemyShooting : public engine::Behaviour<EnemyShooting> {
 public:
  int damagePerShot = 20;  // not read: the input-driven shot always deals 20
  float timeBetweenBullets = 0.15f;
  float range = 100;  // not read: the ray is 60 long
  engine::Ref<engine::GameObject> GunPos;
  float timer = 0;
  engine::Ref<engine::ParticleSystem> gunParticles;
  engine::Ref<engine::AudioSource> gunAudio;
  engine::Ref<engine::Light> gunLight;
  float effectsDisplayTime = 0.2f;

  static constexpr float kRay = 60;
  static constexpr float kInputShot = 20;

  void Shoot(float damage);
  void DisableEffects();

  void awake() override;
  void update() override;

  static void register_methods(engine::MethodTable<EnemyShooting>& m);
};
