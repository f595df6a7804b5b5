// The tap gun's laser line: drawn from the gun to the target at a shot and
// switched off a moment later (timeBetweenBullets x effectsDisplayTime).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class Light;
class LineRenderer;
class ParticleSystem;
class AudioSource;
}  // namespace engine

class PlayerShooting : public engine::Behaviour<PlayerShooting> {
 public:
  int damagePerShot = 20;
  float timeBetweenBullets = 0.15f;
  float range = 100;
  float timer = 0;
  int shootableMask = 0;
  engine::Ref<engine::ParticleSystem> gunParticles;
  engine::Ref<engine::LineRenderer> gunLine;
  engine::Ref<engine::AudioSource> gunAudio;
  engine::Ref<engine::Light> gunLight;
  float effectsDisplayTime = 0.2f;

  void awake() override;
  void update() override;
  void Shoot(engine::GameObject* hit);
  void Shoot() {}
  void DisableEffects();
};
