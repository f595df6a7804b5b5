// A room that wakes its undead when the hero walks in, on its own level only:
// skeletons and zombies rise after one shared random delay of 0.2-0.9 s, the
// coffins start opening at once. Groups left unset are skipped.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class VampireComeOutFromCoffin;

class CheckPlayerEnterRoom : public engine::Behaviour<CheckPlayerEnterRoom> {
 public:
  engine::Ref<engine::GameObject> ZombieParent, skeletonParent;
  engine::Ref<VampireComeOutFromCoffin> vampireParent;
  int levelToCome = 0;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void DelaySkeleton();
  void DelayZombie();
  void VampireWakeUp();

  static void register_methods(engine::MethodTable<CheckPlayerEnterRoom>& m) {
    m.add("DelaySkeleton", &CheckPlayerEnterRoom::DelaySkeleton);
    m.add("DelayZombie", &CheckPlayerEnterRoom::DelayZombie);
    m.add("VampireWakeUp", &CheckPlayerEnterRoom::VampireWakeUp);
  }
};
