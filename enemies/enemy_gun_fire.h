// A guard's gun as the tutorial brain's stick kind uses it: the fire call
// starts the shooting animation, whose event makes the shot.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class EnemyShooting;

class EnemyGunFire : public engine::Behaviour<EnemyGunFire> {
 public:
  engine::Ref<engine::GameObject> Gun, GunPos, GunButton, Muzzle;
  engine::Ref<engine::AudioSource> gunfiresound;  // on "EnemyFireSound", taken at start
  engine::Ref<EnemyShooting> enemy_shoot;         // first in the children, on each enabling

  // The damage is not used: the animation event's shot does the hurting.
  void OnGunFired(float damage);
  engine::Routine animatemuzzle();

  void on_enable() override;
  void start() override;

  static void register_methods(engine::MethodTable<EnemyGunFire>& m);
};
