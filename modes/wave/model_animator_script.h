// A wave soldier's model: the cop or the gangster look, each with its own
// state machine, driven through one integer "State" (1 running, 2 firing,
// 3 dying). Vehicles and aircraft carry no such model and ignore requests.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "modes/wave/lmc.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace ANIMSTATES {
enum class Infantry { RUNNING = 1, FIRE = 2, DEATH = 3 };
}

class ModelAnimatorScript : public engine::Behaviour<ModelAnimatorScript> {
 public:
  LMC::EnemyClass eClass = LMC::EnemyClass::Cop;
  LMC::EnemyType type = LMC::EnemyType::Infantry;
  engine::Ref<engine::GameObject> copModel, gangsterModel;
  engine::Ref<engine::Animator> cop, gangster;
  engine::Ref<engine::Animator> animator;
  ANIMSTATES::Infantry prevState = ANIMSTATES::Infantry::RUNNING;

  void awake() override;
  void playAnim(ANIMSTATES::Infantry state);
  // Freezes the pose where it is.
  void stopAnim();
};
