// The wave's armed car: its gun fires with a sound, and its death, worth 10
// to 15, leaves its smoke burning.
#pragma once

#include "modes/wave/enemy_script_old.h"

namespace engine {
class ParticleEmitter;
}

class EnemyHUMVScript : public engine::Behaviour<EnemyHUMVScript, EnemyScript_old> {
 public:
  static constexpr float animZ = 1.0f;
  static constexpr float speed = 200;

  engine::Ref<engine::ParticleEmitter> particles;
  engine::Ref<engine::AudioSource> fireSound;

  void onHUMVSpawnSAD(const EnemyDO& record);
  void onHUMVSpawnPAB(const EnemyDO& record, engine::GameObject* exit);
  void OnStartingFire() override {}
  void OnGunFired() override;
  void playDeathAnimation() override;
};
