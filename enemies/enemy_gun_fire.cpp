/*
 * Passes a fire call on to the animator as the "TriggerAttack2" trigger and, as a separate
 * routine, flashes the muzzle object. Both entry points are registered by name, and the shooter
 * found on enabling is only stored here.
 */
#include "enemies/enemy_gun_fire.h"

#include "enemies/enemy_shooting.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void EnemyGunFire::register_methods(engine::MethodTable<EnemyGunFire>& m) {
  m.add("OnGunFired", &EnemyGunFire::OnGunFired);
  m.add("animatemuzzle", &EnemyGunFire::animatemuzzle);
}

void EnemyGunFire::on_enable() {
  enemy_shoot = game_object().get_in_children<EnemyShooting>(true);
}

void EnemyGunFire::start() {
  if (engine::GameObject* sound = world().find_with_tag("EnemyFireSound"))
    gunfiresound = sound->get<engine::AudioSource>();
}

void EnemyGunFire::OnGunFired(float) {
  if (auto* anim = game_object().get_in_children<engine::Animator>(true))
    anim->set_trigger("TriggerAttack2");
}

engine::Routine EnemyGunFire::animatemuzzle() {
  if (Muzzle) Muzzle->set_active(true);
  co_await engine::wait_seconds(0.1);
  // Tested again because the muzzle object may have gone during the wait.
  if (Muzzle) Muzzle->set_active(false);
}
