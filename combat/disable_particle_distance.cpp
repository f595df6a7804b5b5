/*
 * Compares the camera's distance with a threshold on each update and starts or stops the particles
 * to match.
 */
#include "combat/disable_particle_distance.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void DisableParticleDistance::update() {
  if (!relativeCamera) relativeCamera = world().find_with_tag("MainCamera");
  engine::GameObject* cam = relativeCamera.get();
  auto* particles = game_object().get<engine::ParticleSystem>();
  if (!cam || !particles) return;
  if (engine::distance(transform().position(), cam->transform().position()) < distance) {
    // The flag limits play() to the first near frame, so a running effect is not started again.
    if (!play) particles->play();
    play = true;
  } else {
    particles->stop();
    play = false;
  }
}
