/*
 * Ages and moves an emitter's particles, then adds new ones as a single burst or at a steady rate;
 * the animator destroys the object once its emitter has run empty. New particles come after the
 * ageing step, so they keep their full life until the next simulate.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void ParticleEmitter::emit_particles(int count) {
  Vec3 origin = transform().position();
  Vec3 velocity = transform().transform_direction(local_velocity);
  float size = (min_size + max_size) * 0.5f;
  float life = (min_energy + max_energy) * 0.5f;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = velocity;
    p.start_size = p.size = size;
    p.start_lifetime = p.remaining_lifetime = life;
    particles_.push_back(p);
  }
  if (count > 0) has_emitted_ = true;
}

void ParticleEmitter::simulate(float dt) {
  for (Particle& p : particles_) {
    p.remaining_lifetime -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remaining_lifetime <= 0; });
  if (!emit) {
    // Switching off rearms the burst, but only if a simulate call sees it off.
    burst_done_ = false;
    return;
  }
  float rate = (min_emission + max_emission) * 0.5f;
  if (one_shot) {
    if (!burst_done_) emit_particles(static_cast<int>(std::lround(rate)));
    burst_done_ = true;
    return;
  }
  emit_accum_ += static_cast<double>(rate) * dt;
  int n = static_cast<int>(std::floor(emit_accum_ + 1e-9));
  emit_accum_ -= n;
  emit_particles(n);
}

void ParticleEmitter::update() {
  simulate(world().time().delta_time());
}

void ParticleAnimator::late_update() {
  if (!autodestruct) return;
  ParticleEmitter* e = game_object().get<ParticleEmitter>();
  // Without has_emitted, an emitter still waiting for its first particle would count as finished.
  if (e && e->has_emitted() && e->particle_count() == 0) world().destroy(&game_object());
}

}  // namespace engine
