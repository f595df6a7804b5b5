// An escalator: its animator runs the steps up or down, and it keeps which
// step carries the hero. A step takes him when his foot lands on it, an exit
// point hands him back his controls at the far end.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class Escalator : public engine::Behaviour<Escalator> {
 public:
  engine::Ref<engine::Animator> anim;
  bool IsMovingUp = false;
  std::vector<engine::Ref<engine::GameObject>> Steps;
  float StepDistance = 1;
  bool isStepOccupied = false;
  bool isPlayerOnStep = false;
  engine::Ref<engine::GameObject> player, playerParent;

  void start() override;
  void SetPlayerOnStep();
  void ResetPlayer();

  static void register_methods(engine::MethodTable<Escalator>& m) {
    m.add("SetPlayerOnStep", &Escalator::SetPlayerOnStep);
    m.add("ResetPlayer", &Escalator::ResetPlayer);
  }

 private:
  void find_hero();
};

// Shared by the steps and the points: the object that carries the hero.
namespace escalator_ride {
engine::GameObject* carrier(engine::World& world);
void carry(engine::World& world, engine::GameObject* by);
void hero_agent(engine::World& world, bool on);
void hero_controls(engine::World& world, bool on);
}  // namespace escalator_ride
