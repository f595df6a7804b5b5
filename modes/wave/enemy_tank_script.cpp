/*
 * Runs a tank on top of the base enemy: the emitter is off from spawn until death, a routine
 * started with firing turns the turret to the target, and each shot squashes the barrel and knocks
 * the hull back. Both recoil poses are set at once, and tweens return them to the values saved
 * just before.
 */
#include "modes/wave/enemy_tank_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void EnemyTankScript::onTankSpawnSAD(const EnemyDO& record) {
  onSpawn(record, nullptr);
  setEmitting(particles.get(), false);
}

void EnemyTankScript::onTankSpawnPAB(const EnemyDO& record, engine::GameObject* exit) {
  onSpawn(record, exit);
  setEmitting(particles.get(), false);
}

void EnemyTankScript::OnStartingFire() {
  start_routine("moveTankHead");
}

void EnemyTankScript::OnGunFired() {
  EnemyScript_old::OnGunFired();
  Methods::playSound(fireSound.get());
  if (engine::GameObject* barrel = tankBarrel.get()) {
    barrelBaseScale = barrel->transform().local_scale();
    // A barrel at scale (1, 1, 1) jumps to (2, 0.5, 1) and returns over 0.3 seconds.
    barrel->transform().set_local_scale({2 * barrelBaseScale.x, 0.5f * barrelBaseScale.y, 1});
    engine::Tweens::scale(*barrel, barrelBaseScale, 0.3f);
  }
  basePosition = transform().position();
  transform().set_position(basePosition - transform().forward() * 0.5f);
  engine::Tweens::move(game_object(), basePosition, 1);
}

void EnemyTankScript::playDeathAnimation() {
  EnemyScript_old::playDeathAnimation();
  Constants::killBonus += Methods::getRandomNumber(10, 16);
  Constants::kill_count_tank += 1;
  setEmitting(particles.get(), true);
}

engine::Routine EnemyTankScript::moveTankHead() {
  for (;;) {
    co_await engine::end_of_frame();
    engine::GameObject* top = tankTop.get();
    // Both objects are looked up again on each pass, as either can vanish while the routine waits.
    // A frame of 0.02 s passes 200 * 0.02 = 4 degrees as the step.
    if (engine::GameObject* t = target.get(); t && top)
      turnTowards(*top, t->transform().position(), speed * world().time().delta_time());
    co_await Methods::_sync(*this);
  }
}
