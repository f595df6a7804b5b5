// A guard's start pose from its placement: eating, dancing, idling,
// swimming or punching a bag, and whether it waits to be attacked.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}
class AIController;

class EnemyDefualtAnimation : public engine::Behaviour<EnemyDefualtAnimation> {
 public:
  enum class Animations_ {
    Eating = 0,
    Dancing = 1,
    Idle = 2,
    Swimming = 3,
    SwimIdle = 4,
    PunchingBag = 5
  };

  bool AdjustOffSet = false;
  float OffSet = 0;
  bool alertAll = false;
  bool isAttackingEnemy = true;
  bool lineOfSight = true;
  bool WaitToAttack = false;
  bool isInSomestate = false;
  engine::Ref<engine::Animator> anim;
  engine::Ref<AIController> AI;
  Animations_ AnimationStates = Animations_::Idle;

  // Called by the builder after the brains are switched on.
  void setAnimation();
};
