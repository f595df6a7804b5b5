/*
 * Works on its own copy of the particles and hands the whole list back at the end.
 */
#include "combat/fog.h"

#include <cmath>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

void Fog::update() {
  auto* system = game_object().get<engine::ParticleSystem>();
  engine::GameObject* cam = relativeCamera.get();
  if (!system || !cam || startFadeDistance <= 0) return;
  const engine::Vec3 eye = cam->transform().position();
  std::vector<engine::Particle> particles = system->particles();
  const std::size_t n = std::min<std::size_t>(particles.size(), kMaxParticles);
  for (std::size_t i = 0; i < n; ++i) {
    engine::Particle& p = particles[i];
    const float d = engine::distance(p.position, eye);
    if (d >= startFadeDistance) continue;
    // Only red is read, and the result is grey. Rounding to 0-255 steps lets a dark enough value
    // become exactly 0. With fade distance 5, red 1 at distance 2.5 gives 0.5.
    const float red = std::round(engine::mathf::clamp01(p.color.r) * 255);
    const float c = red * d / startFadeDistance / 255;
    if (c == 0)
      p.remaining_lifetime = 0;
    else
      p.color = {c, c, c, 1};
  }
  system->set_particles(std::move(particles));
}
