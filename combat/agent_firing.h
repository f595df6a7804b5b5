// Picking up a gun or a flame thrower in the level, on the hero's trigger
// volume. The gun lies only on the super-move tutorial level and is taken
// once; the flame thrower may lie on any level, taken while he has none.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine

class AgentFiring : public engine::Behaviour<AgentFiring> {
 public:
  engine::Ref<engine::GameObject> firingJoyStick;  // not used
  engine::Ref<engine::GameObject> gun;
  bool alreadyHasGun = false;
  engine::Ref<engine::AudioSource> gunLoadSound;
  engine::Ref<engine::GameObject> switchGunButton;
  engine::Ref<engine::GameObject> HolyEffect;
  engine::Ref<engine::AudioSource> jailBreakSiren;  // not used
  engine::Ref<engine::Collider> gunModel;

  void on_trigger_enter(engine::Collider& other) override;
  void EnableGun();
  void Delay();
  void DisableGun();

  static void register_methods(engine::MethodTable<AgentFiring>& m) {
    m.add("EnableGun", &AgentFiring::EnableGun);
    m.add("Delay", &AgentFiring::Delay);
    m.add("DisableGun", &AgentFiring::DisableGun);
  }

 private:
  void pickUp(engine::Collider& item);
  void flash(const engine::GameObject& at);
};
