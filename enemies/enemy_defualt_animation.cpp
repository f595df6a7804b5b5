/*
 * Applies a placement's start settings to a guard in two steps: copyFrom stores them, and
 * setAnimation later pushes them to the brain, the agent and the animator. Each of the three is
 * skipped when absent, so a partly equipped guard still gets the rest.
 */
#include "enemies/enemy_defualt_animation.h"

#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"

// Leaves anim and AI untouched, as the settings record carries no references.
void EnemyDefualtAnimation::copyFrom(const DefaultAnimationSettings& s) {
  AnimationStates = s.AnimationStates;
  lineOfSight = s.lineOfSight;
  WaitToAttack = s.WaitToAttack;
  isInSomestate = s.isInSomestate;
  isAttackingEnemy = s.isAttackingEnemy;
  alertAll = s.alertAll;
  AdjustOffSet = s.AdjustOffSet;
  OffSet = s.OffSet;
}

void EnemyDefualtAnimation::setAnimation() {
  AIController* brain = AI ? AI.get() : game_object().get<AIController>();
  if (brain) {
    if (brain->lineofsight) brain->lineofsight->set_active(lineOfSight);
    brain->WaitForAttack = WaitToAttack;
    brain->isAttackingEnemy = isAttackingEnemy;
    brain->alertAll = alertAll;
  }
  // Without AdjustOffSet the agent keeps its own base offset, even if OffSet holds a value.
  if (AdjustOffSet)
    if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->base_offset = OffSet;
  engine::Animator* animator =
      anim ? anim.get() : game_object().get_in_children<engine::Animator>();
  // Only the pose depends on isInSomestate; the brain and agent settings above have been applied
  // by now.
  if (!isInSomestate || !animator) return;
  switch (AnimationStates) {
    case Animations_::Eating:
      animator->set_trigger("Eating");
      break;
    case Animations_::Dancing:
      animator->set_trigger("Dancing");
      break;
    case Animations_::Idle:
      animator->set_trigger("StandIdle");
      break;
    case Animations_::Swimming:
      animator->set_trigger("Swimming");
      break;
    case Animations_::SwimIdle:
      animator->set_trigger("SwimIdle");
      break;
    case Animations_::PunchingBag:
      animator->set_trigger("punchingBag");
      break;
  }
}
