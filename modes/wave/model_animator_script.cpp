/*
 * Chooses one look at awake and sends later state requests to that look's animator; eClass is read
 * only then, so it must be set beforehand.
 */
#include "modes/wave/model_animator_script.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

void ModelAnimatorScript::awake() {
  const bool isCop = eClass == LMC::EnemyClass::Cop;
  animator = isCop ? cop : gangster;
  if (auto* g = copModel.get()) g->set_active(isCop);
  if (auto* g = gangsterModel.get()) g->set_active(!isCop);
}

void ModelAnimatorScript::playAnim(ANIMSTATES::Infantry state) {
  if (type != LMC::EnemyType::Infantry) return;
  if (auto* a = animator.get()) a->set_integer("State", static_cast<int>(state));
  prevState = state;
}

void ModelAnimatorScript::stopAnim() {
  // Nothing in this class restores the speed, so later playAnim calls leave it at zero.
  if (auto* a = animator.get()) a->set_speed(0);
}
