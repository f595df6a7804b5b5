// The wave's tank: its turret follows the player once it fires, barrel and
// body recoil at each shot, and its death, worth 10 to 15, leaves it smoking.
#pragma once

#include "engine/core/math.h"
#include "modes/wave/enemy_script_old.h"

namespace engine {
class ParticleEmitter;
}

class EnemyTankScript : public engine::Behaviour<EnemyTankScript, EnemyScript_old> {
 public:
  static constexpr float animZ = 1.0f;
  static constexpr float speed = 200;  // degrees a second of the turret's turn

  engine::Ref<engine::GameObject> tankBarrel, tankTop;
  engine::Ref<engine::ParticleEmitter> particles;
  engine::Vec3 barrelBaseScale{1, 1, 1}, basePosition;
  engine::Ref<engine::AudioSource> fireSound;

  void onTankSpawnSAD(const EnemyDO& record);
  void onTankSpawnPAB(const EnemyDO& record, engine::GameObject* exit);
  void OnStartingFire() override;
  void OnGunFired() override;
  void playDeathAnimation() override;

  static void register_methods(engine::MethodTable<EnemyTankScript>& m) {
    m.add("moveTankHead", &EnemyTankScript::moveTankHead);
  }

 private:
  engine::Routine moveTankHead();
};
