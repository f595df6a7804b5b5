/*
 * Adds the rocket soldier's own aiming, recoil and death reward to the shared unit behaviour. The
 * base class calls OnStartingFire() before the first shot, which stores the gun scale that
 * OnGunFired() later returns to.
 */
#include "modes/wave/enemy_commando_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/wave/model_animator_script.h"

void EnemyCommandoScript::OnStartingFire() {
  if (auto* g = gunObject.get()) baseGunScale = g->transform().local_scale();
  if (auto* anim = animScript.get()) {
    world().log().debug("lets fire");
    anim->playAnim(ANIMSTATES::Infantry::FIRE);
  }
  start_routine("moveHead");
}

void EnemyCommandoScript::OnGunFired() {
  EnemyScript_old::OnGunFired();
  gunRecoil(gunObject.get(), baseGunScale);
}

void EnemyCommandoScript::playDeathAnimation() {
  // The upper bound is left out of the draw, so this adds 8 to 11.
  Constants::killBonus += Methods::getRandomNumber(8, 12);
  Constants::kill_count_rocket += 1;
  if (auto* anim = animScript.get()) anim->playAnim(ANIMSTATES::Infantry::DEATH);
  EnemyScript_old::playDeathAnimation();
}

engine::Routine EnemyCommandoScript::moveHead() {
  for (;;) {
    co_await engine::end_of_frame();
    // The whole unit turns, by at most 200 degrees a second: 4 degrees in a 0.02 s frame.
    if (engine::GameObject* t = target.get())
      turnTowards(game_object(), t->transform().position(), speed * world().time().delta_time());
    co_await Methods::_sync(*this);
  }
}
