/*
 * start schedules KillObject by its registered name; that ends the emission first, since the
 * animator can remove the object only once no particles are left.
 */
#include "combat/smoke_script.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"

void SmokeScript::start() {
  invoke("KillObject", timeOut);
}

void SmokeScript::KillObject() {
  if (auto* emitter = game_object().get_in_children<engine::ParticleEmitter>())
    emitter->emit = false;
  if (auto* animator = game_object().get_in_children<engine::ParticleAnimator>())
    animator->autodestruct = true;
}
