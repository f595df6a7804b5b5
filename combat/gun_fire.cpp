/*
 * Turns a tap on a target into a shot. OnGunFired first checks that the target is alive, then
 * applies the hit, turns the hero and starts the animation, laser and sounds. A missing or dead
 * target returns early, so it neither plays anything nor counts as a shot.
 */
#include "combat/gun_fire.h"

#include "combat/health_controller.h"
#include "combat/player_shooting.h"
#include "enemies/ai_controller.h"
#include "enemies/rando_civillian_movement.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GunFire::start() {
  if (auto* g = world().find_with_tag("GunSound")) gunfiresound = g->get<engine::AudioSource>();
  if (auto* g = world().find_with_tag("ReloadSound")) ReloadSound = g->get<engine::AudioSource>();
}

void GunFire::on_enable() {
  if (Gun) Gun->set_active(true);
  player_shoot = game_object().get_in_children<PlayerShooting>(true);
}

void GunFire::faceToward(const engine::GameObject& target) {
  engine::Vec3 look = target.transform().position() - transform().position();
  // Dropping the height keeps the hero upright. A target straight above or below then leaves no
  // direction, and the old rotation stays.
  look.y = 0;
  if (look.sqr_length() > 1e-8f) transform().set_rotation(engine::Quat::look_rotation(look));
}

void GunFire::OnGunFired(engine::GameObject* Hit, bool isOfficeWorker) {
  if (!Hit) return;
  if (isOfficeWorker) {
    auto* walk = Hit->get<randoCivillianMovement>();
    if (!walk || !walk->is_alive) return;
    // An office worker has no health drain here: one tap kills.
    walk->die();
    faceToward(*Hit);
  } else {
    auto* health = Hit->get<HealthController>();
    if (!health || !(health->health > 0)) return;
    faceToward(*Hit);
    health->getHitWithDamage(kTapDamage, 1, 1);
    if (auto* brain = Hit->get<AIController>()) {
      brain->isAlert = true;
      brain->isNeedToChase = true;
      brain->AttackThreshold = kAlertReach;
      if (brain->lineofsight) brain->lineofsight->set_active(false);
    }
  }
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("Fire");
  start_routine(ShotLaser(Hit));
  if (gunfiresound) gunfiresound->play();
  bullet += 1;
  // The counter starts at 1 and is raised first, so the 4th shot makes it 5.
  if (bullet % 5 == 0) invoke("playReloadSound", 0.3f);
}

// The target is held as a Ref because it may be destroyed during the wait; Shoot then receives
// null.
engine::Routine GunFire::ShotLaser(engine::Ref<engine::GameObject> hit) {
  co_await engine::wait_seconds(0.1);
  if (PlayerShooting* shooter = player_shoot.get()) shooter->Shoot(hit.get());
}

void GunFire::playReloadSound() {
  if (ReloadSound) ReloadSound->play();
}
