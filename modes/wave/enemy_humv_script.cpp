/*
 * Adds a shot sound, a death reward and smoke to the shared unit behaviour, calling the base
 * version first in each hook. The smoke lit at death is switched off at the next spawn, since the
 * same object is reused from the pool.
 */
#include "modes/wave/enemy_humv_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"

void EnemyHUMVScript::onHUMVSpawnSAD(const EnemyDO& record) {
  onSpawn(record, nullptr);
  setEmitting(particles.get(), false);
}

void EnemyHUMVScript::onHUMVSpawnPAB(const EnemyDO& record, engine::GameObject* exit) {
  onSpawn(record, exit);
  setEmitting(particles.get(), false);
}

void EnemyHUMVScript::OnGunFired() {
  EnemyScript_old::OnGunFired();
  Methods::playSound(fireSound.get());
}

void EnemyHUMVScript::playDeathAnimation() {
  EnemyScript_old::playDeathAnimation();
  Constants::killBonus += Methods::getRandomNumber(10, 16);
  Constants::kill_count_copCar += 1;
  setEmitting(particles.get(), true);
}
