/*
 * Shoot zeroes the timer, restarts the particles and shows the line; update counts the timer up
 * and puts line and light out once the display time has passed. The effects are looked up on the
 * gun's own object in awake, and Shoot and DisableEffects skip one that is missing.
 */
#include "combat/player_shooting.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PlayerShooting::awake() {
  const int enemy = world().service<engine::PhysicsWorld>().layers().index("Enemy");
  // An unknown layer gives a negative index, which must not be shifted, so the mask is then empty.
  shootableMask = enemy >= 0 ? 1 << enemy : 0;
  gunParticles = game_object().get<engine::ParticleSystem>();
  gunLine = game_object().get<engine::LineRenderer>();
  gunAudio = game_object().get<engine::AudioSource>();
  gunLight = game_object().get<engine::Light>();
}

void PlayerShooting::update() {
  timer += world().time().delta_time();
  // By default 0.15 x 0.2 = 0.03 s, so at 60 frames a second the second update after a shot ends
  // it.
  if (timer >= timeBetweenBullets * effectsDisplayTime) DisableEffects();
}

void PlayerShooting::Shoot(engine::GameObject* hit) {
  timer = 0;
  if (engine::ParticleSystem* p = gunParticles.get()) {
    p->stop();
    p->play();
  }
  if (engine::LineRenderer* line = gunLine.get()) {
    line->set_enabled(true);
    line->set_position(0, transform().position());
    // Aims 1 unit above the target's origin; with no target the line keeps its former end point.
    if (hit) line->set_position(1, hit->transform().position() + engine::Vec3{0, 1, 0});
  }
}

void PlayerShooting::DisableEffects() {
  if (gunLine) gunLine->set_enabled(false);
  if (gunLight) gunLight->set_enabled(false);
}
