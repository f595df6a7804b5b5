// The wave's rocket soldier: he keeps turning to face the player while he
// fires, his launcher kicks at each shot, and his death is worth 8 to 11.
#pragma once

#include "engine/core/math.h"
#include "modes/wave/enemy_script_old.h"

class EnemyCommandoScript : public engine::Behaviour<EnemyCommandoScript, EnemyScript_old> {
 public:
  static constexpr float speed = 200;  // degrees a second of his turn

  engine::Ref<engine::GameObject> gunObject;
  engine::Vec3 baseGunScale{1, 1, 1};

  void onRocketSpawnSAD(const EnemyDO& record) { onSpawn(record, nullptr); }
  void onRocketSpawnPAB(const EnemyDO& record, engine::GameObject* exit) { onSpawn(record, exit); }
  void OnStartingFire() override;
  void OnGunFired() override;
  void playDeathAnimation() override;

  static void register_methods(engine::MethodTable<EnemyCommandoScript>& m) {
    m.add("moveHead", &EnemyCommandoScript::moveHead);
  }

 private:
  engine::Routine moveHead();
};
