// The older particle components: an emitter switched on and off by its
// `emit` flag, and an animator that can destroy its object once the last
// particle is gone. Sizes and lives take the middle of their ranges so runs
// repeat without drawing on the game's random source.
#pragma once

#include "engine/render/particle_system.h"

namespace engine {

class ParticleEmitter : public Behaviour<ParticleEmitter> {
 public:
  bool emit = true;
  float min_emission = 50, max_emission = 50;  // particles per second
  float min_size = 0.1f, max_size = 0.1f;
  float min_energy = 3, max_energy = 3;  // seconds a particle lives
  Vec3 local_velocity;
  bool one_shot = false;  // emits one burst of the emission count when switched on

  // Emits `count` particles at once.
  void emit_particles(int count);
  void clear_particles() { particles_.clear(); }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  bool has_emitted() const { return has_emitted_; }

  void simulate(float dt);
  void update() override;

 private:
  std::vector<Particle> particles_;
  double emit_accum_ = 0;
  bool has_emitted_ = false;
  bool burst_done_ = false;
};

class ParticleAnimator : public Behaviour<ParticleAnimator> {
 public:
  bool autodestruct = false;
  void late_update() override;
};

}  // namespace engine
