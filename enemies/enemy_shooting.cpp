/*
 * Fires a ray-cast shot and times its effects with one shared timer. update adds the frame time
 * and calls Shoot when the mouse moves and the interval has passed; Shoot sets the timer back to
 * zero, which also starts the countdown to DisableEffects. Other code can call Shoot directly with
 * its own damage, and that delays the next input shot too.
 */
#include "enemies/enemy_shooting.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void EnemyShooting::register_methods(engine::MethodTable<EnemyShooting>& m) {
  m.add("DisableEffects", &EnemyShooting::DisableEffects);
}

void EnemyShooting::awake() {
  gunParticles = game_object().get<engine::ParticleSystem>();
  if (engine::GameObject* sound = world().find_with_tag("EnemyFireSound"))
    gunAudio = sound->get<engine::AudioSource>();
  gunLight = game_object().get<engine::Light>();
}

void EnemyShooting::update() {
  timer += world().time().delta_time();
  const auto& input = world().service<engine::Input>();
  const bool moved = input.get_axis_raw("Mouse X") != 0 || input.get_axis_raw("Mouse Y") != 0;
  if (moved && timer >= timeBetweenBullets) Shoot(kInputShot);
  // With the defaults this is 0.15 * 0.2 = 0.03 s after a shot. From then on it runs every frame
  // until the next shot resets the timer.
  if (timer >= timeBetweenBullets * effectsDisplayTime) DisableEffects();
}

void EnemyShooting::Shoot(float damage) {
  timer = 0;
  if (gunAudio) gunAudio->play();
  if (gunParticles) {
    // Stopping first makes a burst that is still playing start over.
    gunParticles->stop();
    gunParticles->play();
  }
  engine::GameObject* muzzle = GunPos ? GunPos.get() : &game_object();
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (!physics.raycast(muzzle->transform().position(), muzzle->transform().forward(), kRay, hit,
                       engine::kAllLayers))
    return;
  engine::GameObject* struck = hit.game_object();
  if (!struck || !struck->compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (auto* health = struck->get<HealthController>()) health->getHitWithDamage(damage, 1, 1);
}

void EnemyShooting::DisableEffects() {
  if (gunLight) gunLight->set_enabled(false);
}
