// A guard's start pose from its placement: eating, dancing, idling,
// swimming or punching a bag, and whether it waits to be attacked.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}
class AIController;
struct DefaultAnimationSettings;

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
  engine::Ref<engine::Animator> anim;  // own animator when unset
  engine::Ref<AIController> AI;        // own brain when unset
  Animations_ AnimationStates = Animations_::Idle;

  void copyFrom(const DefaultAnimationSettings& s);
  // Called by the mission start after the brains are switched on.
  void setAnimation();
};

// The pose settings a placement carries (a level definition's guard entry,
// a bat's spawn record), copied into the guard's component.
struct DefaultAnimationSettings {
  EnemyDefualtAnimation::Animations_ AnimationStates = EnemyDefualtAnimation::Animations_::Idle;
  bool lineOfSight = true;
  bool WaitToAttack = false;
  bool isInSomestate = false;
  bool isAttackingEnemy = true;
  bool alertAll = false;
  bool AdjustOffSet = false;
  float OffSet = 0;
};
