// The wave's helicopter: once it starts firing (at the end of its flight in)
// it circles the player for good, `moveSpeed` degrees a second about the
// vertical line through him; shot down, it spins and falls, and its crash
// sounds and burns 2 s later. Worth 17 to 19. Keys move it by hand (T/G up
// and down, F/H along x, Z/X along z) for trying a scene out.
#pragma once

#include "modes/wave/enemy_script_old.h"

namespace engine {
class ParticleEmitter;
}

class EnemyCopterScript : public engine::Behaviour<EnemyCopterScript, EnemyScript_old> {
 public:
  engine::Ref<engine::ParticleEmitter> particles;
  int speed = 10;

  void onCopterSpawnSAD(const EnemyDO& record);
  void onCopterSpawnPAB(const EnemyDO& record, engine::GameObject* exit);
  void OnStartingFire() override;
  void playDeathAnimation() override;
  void update() override;

  static void register_methods(engine::MethodTable<EnemyCopterScript>& m) {
    m.add("OnStartingFire", &EnemyCopterScript::OnStartingFire);
    m.add("rotateAroundPlayer", &EnemyCopterScript::rotateAroundPlayer);
    m.add("showParticles", &EnemyCopterScript::showParticles);
  }

 private:
  engine::Routine rotateAroundPlayer();
  engine::Routine showParticles();
};
