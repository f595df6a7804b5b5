/*
 * Layers sounds, recoil and scoring over the base enemy's spawn, fire and death steps. Both spawn
 * entries reset the soldier through the same helper before the base onSpawn runs, and differ only
 * in whether an exit object is passed. OnStartingFire saves the gun's scale, which each OnGunFired
 * then hands to the recoil.
 */
#include "modes/wave/enemy_soldier_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "modes/wave/model_animator_script.h"

void EnemySoldierScript::prepare() {
  if (auto* s = fireSound.get()) s->stop();
  // playDeathAnimation switches this object off, so a soldier spawned again after a death needs it
  // back on.
  if (auto* g = HeadArea.get()) g->set_active(true);
}

void EnemySoldierScript::onSoldierSpawnSAD(const EnemyDO& record) {
  prepare();
  onSpawn(record, nullptr);
}

void EnemySoldierScript::onSoldierSpawnPAB(const EnemyDO& record, engine::GameObject* exit) {
  prepare();
  onSpawn(record, exit);
}

void EnemySoldierScript::OnStartingFire() {
  if (auto* s = stepsSound.get()) s->stop();
  if (auto* g = gunObject.get()) baseGunScale = g->transform().local_scale();
  if (auto* anim = animScript.get()) anim->playAnim(ANIMSTATES::Infantry::FIRE);
}

void EnemySoldierScript::OnGunFired() {
  EnemyScript_old::OnGunFired();
  Methods::playSound(fireSound.get());
  gunRecoil(gunObject.get(), baseGunScale);
}

void EnemySoldierScript::playDeathAnimation() {
  if (auto* s = fireSound.get()) s->stop();
  EnemyScript_old::playDeathAnimation();
  if (auto* g = HeadArea.get()) g->set_active(false);
  // The upper bound is exclusive, so this adds 5 or 6.
  Constants::killBonus += Methods::getRandomNumber(5, 7);
  Constants::kill_count_soldier += 1;
  if (auto* anim = animScript.get()) anim->playAnim(ANIMSTATES::Infantry::DEATH);
}

void EnemySoldierScript::playStepSound() {
  Methods::playSound(stepsSound.get());
}
