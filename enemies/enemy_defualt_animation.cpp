#include "enemies/enemy_defualt_animation.h"

#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"

void EnemyDefualtAnimation::setAnimation() {
  AIController* brain = AI ? AI.get() : game_object().get<AIController>();
  if (brain) {
    if (brain->lineofsight) brain->lineofsight->set_active(lineOfSight);
    brain->WaitForAttack = WaitToAttack;
    brain->isAttackingEnemy = isAttackingEnemy;
    brain->alertAll = alertAll;
  }
  if (AdjustOffSet)
    if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->base_offset = OffSet;
  if (!isInSomestate || !anim) return;
  switch (AnimationStates) {
    case Animations_::Eating:
      anim->set_trigger("Eating");
      break;
    case Animations_::Dancing:
      anim->set_trigger("Dancing");
      break;
    case Animations_::Idle:
      anim->set_trigger("StandIdle");
      break;
    case Animations_::Swimming:
      anim->set_trigger("Swimming");
      break;
    case Animations_::SwimIdle:
      anim->set_trigger("SwimIdle");
      break;
    case Animations_::PunchingBag:
      anim->set_trigger("punchingBag");
      break;
  }
}
