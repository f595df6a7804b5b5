// The blast of the time bomb: a capsule that counts only in its first 0.1 s,
// killing every guard it touches with its own death type, and blowing open a
// vault. Its object carries a frozen, gravity-free body so that the guards'
// kinematic bodies meet it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class ExplosionScript : public engine::Behaviour<ExplosionScript> {
 public:
  engine::Ref<engine::GameObject> DoorExplosion;  // the vault blast effect
  engine::ClipRef ExplosionSound;
  int DeathType = 0;

  static constexpr float kBlastDamage = 5000;

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;
  void DestroyNow();     // the blast stops counting
  void DisableEffect();  // the effect is over

  static void register_methods(engine::MethodTable<ExplosionScript>& m) {
    m.add("DestroyNow", &ExplosionScript::DestroyNow);
    m.add("DisableEffect", &ExplosionScript::DisableEffect);
  }

 private:
  engine::Routine push(engine::Ref<engine::GameObject> vault);
};
