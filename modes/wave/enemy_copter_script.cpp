/*
 * Replaces the shared unit's firing and death hooks with circling and a crash. Starting to fire
 * launches the rotateAroundPlayer routine, and death stops it by name before the fall is tweened,
 * so the two do not both move the body. The spawn methods switch the particles off again, because
 * a unit reused from the pool may still have them on from its last crash.
 */
#include "modes/wave/enemy_copter_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void EnemyCopterScript::onCopterSpawnSAD(const EnemyDO& record) {
  onSpawn(record, nullptr);
  setEmitting(particles.get(), false);
}

void EnemyCopterScript::onCopterSpawnPAB(const EnemyDO& record, engine::GameObject* exit) {
  onSpawn(record, exit);
  setEmitting(particles.get(), false);
}

void EnemyCopterScript::OnStartingFire() {
  start_routine("rotateAroundPlayer");
}

engine::Routine EnemyCopterScript::rotateAroundPlayer() {
  for (;;) {
    if (engine::GameObject* t = target.get())
      transform().rotate_around(t->transform().position(), engine::Vec3::up(),
                                myData.moveSpeed * world().time().delta_time());
    co_await engine::next_frame();
  }
}

// The base version is not called, as it would play the death sound at once; showParticles() plays
// it 2 s later. The record's recycleDelay must be longer than that for the crash to come before
// the unit returns to its pool.
void EnemyCopterScript::playDeathAnimation() {
  Constants::killBonus += Methods::getRandomNumber(17, 20);
  Constants::kill_count_copter += 1;
  stop_routine("rotateAroundPlayer");
  // 1080 degrees in 3 s is three full turns.
  engine::Tweens::rotate_around(game_object(), engine::Vec3::up(), 1080, 3);
  engine::Tweens::move_y(game_object(), -10, 3);
  start_routine("showParticles");
}

engine::Routine EnemyCopterScript::showParticles() {
  co_await engine::wait_seconds(2);
  Methods::playSound(deathSound.get());
  setEmitting(particles.get(), true);
}

void EnemyCopterScript::update() {
  const auto& keys = world().service<engine::Input>();
  const float step = speed * world().time().delta_time();
  engine::Vec3 move;
  if (keys.get_key("t")) move.y += step;
  if (keys.get_key("g")) move.y -= step;
  if (keys.get_key("f")) move.x += step;
  if (keys.get_key("h")) move.x -= step;
  if (keys.get_key("z")) move.z += step;
  if (keys.get_key("x")) move.z -= step;
  // Opposite keys cancel out, and with no net movement the position is not written.
  if (move.sqr_length() > 0) transform().set_local_position(transform().position() + move);
}
