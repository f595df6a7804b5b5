/*
 * Runs particle systems as a Stopped, Playing or Paused state plus a cycle clock, an emission
 * accumulator and the live particles. The controls change that state, on one system or on the
 * child systems too, and simulate does the rest: it ages and moves particles, emits, then advances
 * the cycle. Disabling leaves the state Stopped, which is what lets on_enable start the system
 * again.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

template <class F>
void ParticleSystem::each(bool with_children, F&& f) {
  if (!with_children) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : game_object().get_all_in_children<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::play(bool with_children) {
  each(with_children, [](ParticleSystem& ps) {
    // Resuming from pause continues the cycle where it stood; any other play restarts the clock
    // but keeps the live particles.
    if (ps.state_ != State::Paused) {
      ps.elapsed_ = 0;
      ps.emit_accum_ = 0;
    }
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::stop(bool with_children, bool clear_particles) {
  each(with_children, [clear_particles](ParticleSystem& ps) {
    ps.state_ = State::Stopped;
    ps.elapsed_ = 0;
    ps.emit_accum_ = 0;
    if (clear_particles) ps.particles_.clear();
  });
}

void ParticleSystem::pause(bool with_children) {
  each(with_children, [](ParticleSystem& ps) { ps.state_ = State::Paused; });
}

void ParticleSystem::clear(bool with_children) {
  each(with_children, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::is_emitting() const {
  return state_ == State::Playing && emission.enabled && (loop || elapsed_ < duration);
}

void ParticleSystem::emit(int count) {
  Vec3 origin = transform().position();
  Vec3 velocity = transform().forward() * start_speed;
  for (int i = 0; i < count && particle_count() < max_particles; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = velocity;
    p.start_color = p.color = start_color;
    p.start_size = p.size = start_size;
    p.start_lifetime = p.remaining_lifetime = start_lifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::set_particles(std::vector<Particle> particles) {
  std::erase_if(particles, [](const Particle& p) { return p.remaining_lifetime <= 0; });
  if (static_cast<int>(particles.size()) > max_particles)
    particles.resize(static_cast<std::size_t>(std::max(max_particles, 0)));
  particles_ = std::move(particles);
}

void ParticleSystem::simulate(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  Vec3 fall = Vec3::down() * (kGravity * gravity_modifier * dt);
  for (Particle& p : particles_) {
    p.remaining_lifetime -= dt;
    // Velocity changes before position, so this step's gravity already affects this step's
    // movement.
    p.velocity += fall;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remaining_lifetime <= 0; });
  // A stopped system gets this far so that its remaining particles live out their time.
  if (state_ != State::Playing) return;
  if (is_emitting()) {
    emit_accum_ += static_cast<double>(emission.rate_over_time) * dt;
    // Fractions carry over: 10 a second at dt 0.25 adds 2.5, so 2 go out and 0.5 waits. The 1e-9
    // keeps a sum that rounding left just under a whole number from emitting one too few.
    int n = static_cast<int>(std::floor(emit_accum_ + 1e-9));
    // The whole count is taken off even if emit stops at max_particles, so particles refused at
    // the cap are not made up later.
    emit_accum_ -= n;
    emit(n);
  }
  elapsed_ += dt;
  // A system that does not loop stays Playing after its duration until the last particle dies,
  // though is_emitting is already false.
  if (!loop && elapsed_ >= duration && particles_.empty()) {
    state_ = State::Stopped;
    elapsed_ = 0;
  } else if (loop && duration > 0 && elapsed_ >= duration) {
    // Keeps the overshoot: with a duration of 5, an elapsed 5.02 becomes 0.02, and a dt longer
    // than a whole cycle still lands inside one.
    elapsed_ = std::fmod(elapsed_, static_cast<double>(duration));
  }
}

void ParticleSystem::on_enable() {
  if (play_on_awake && state_ == State::Stopped) play(false);
}

// An object switched off loses its particles; switched on, it starts afresh.
void ParticleSystem::on_disable() {
  stop(false, true);
}

void ParticleSystem::update() {
  const Time& t = world().time();
  simulate(use_unscaled_time ? t.unscaled_delta_time() : t.delta_time());
}

}  // namespace engine
