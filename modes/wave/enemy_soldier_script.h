// The wave's rifle soldier: chatter at spawn, steps while he runs, a gun that
// kicks at each shot, and a death worth 5 or 6 in bonus.
#pragma once

#include "engine/core/math.h"
#include "modes/wave/enemy_script_old.h"

class EnemySoldierScript : public engine::Behaviour<EnemySoldierScript, EnemyScript_old> {
 public:
  engine::Ref<engine::GameObject> gunObject;
  engine::Vec3 baseGunScale{1, 1, 1};
  engine::Ref<engine::AudioSource> fireSound, stepsSound;
  engine::Ref<engine::GameObject> HeadArea;

  void onSoldierSpawnSAD(const EnemyDO& record);
  void onSoldierSpawnPAB(const EnemyDO& record, engine::GameObject* exit);
  void OnStartingFire() override;
  void OnGunFired() override;
  void playDeathAnimation() override;
  // Called by the walking animation.
  void playStepSound();

  static void register_methods(engine::MethodTable<EnemySoldierScript>& m) {
    m.add("playStepSound", &EnemySoldierScript::playStepSound);
  }

 private:
  void prepare();
};
