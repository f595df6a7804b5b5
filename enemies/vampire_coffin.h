// A vampire asleep in its coffin. Woken (VampireComeOutFromCoffin), the
// coffin swings its door open, shows the bats a moment later and walks the
// vampire out to its target; there the vampire's brain takes over.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class AIController;

class VampireCoffin : public engine::Behaviour<VampireCoffin> {
 public:
  engine::Ref<engine::GameObject> Vampire;  // a child of the coffin until it walks out
  engine::Ref<engine::Animator> vampireAnimator;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> coffinDoor;
  bool lerpCoBool = true;
  bool lockBool = true;
  float angle = 90;  // the door's open angle about z
  float vampireWalkOutTime = 10;
  engine::Ref<engine::GameObject> vampireHealthBar, vampireSight, batsParticle;
  engine::Ref<AIController> vampireAi;
  float timer = 200;  // most door steps (frames)
  float randDelayBats = 0;
  bool showBats = false;

  engine::Routine OpenCoffinDoor();
  void ShowBats();
  void MoveVampireOut();
  // The walk-out's completion: the vampire is its own from here.
  void VampireWalk();

  void start() override;

  static void register_methods(engine::MethodTable<VampireCoffin>& m);
};

// Wakes the coffins one after another when the hero enters their room.
class VampireComeOutFromCoffin : public engine::Behaviour<VampireComeOutFromCoffin> {
 public:
  std::vector<engine::Ref<VampireCoffin>> coffin;

  engine::Routine VampireWakeUp();

  static void register_methods(engine::MethodTable<VampireComeOutFromCoffin>& m);
};
