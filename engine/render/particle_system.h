// Particle systems as state with a small deterministic simulation, so the
// game can start, stop and read live particles (fog that fades near the
// camera reads and writes them). Particles leave the system's position along
// its forward at the start speed; nothing is random, so runs repeat.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color start_color = Color::white();
  Color color = Color::white();
  float start_size = 1;
  float size = 1;
  float start_lifetime = 1;
  float remaining_lifetime = 1;  // written 0 or less, the particle dies
};

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  struct Emission {
    bool enabled = true;
    float rate_over_time = 10;  // particles per second
  };

  bool play_on_awake = true;
  bool loop = true;
  float duration = 5;  // seconds of emission per cycle
  float start_lifetime = 5;
  float start_speed = 5;
  float start_size = 1;
  Color start_color = Color::white();
  float gravity_modifier = 0;
  int max_particles = 1000;
  bool use_unscaled_time = false;
  Emission emission;
  std::string sorting_layer_name = "Default";
  int sorting_order = 0;

  // Each acts on the child systems too unless told otherwise.
  void play(bool with_children = true);
  // Stops emitting; live particles run out their lives unless `clear_particles`.
  void stop(bool with_children = true, bool clear_particles = false);
  void pause(bool with_children = true);
  void clear(bool with_children = true);
  // Emits `count` particles now, playing or not.
  void emit(int count);

  bool is_playing() const { return state_ == State::Playing; }
  bool is_paused() const { return state_ == State::Paused; }
  // Stopped and every particle gone.
  bool is_stopped() const { return state_ == State::Stopped && particles_.empty(); }
  bool is_emitting() const;
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(elapsed_); }

  int particle_count() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Writes particles back; those whose remaining life is 0 or less are dropped.
  void set_particles(std::vector<Particle> particles);

  // Advances the system by `dt` seconds (update does this with frame time).
  void simulate(float dt);

  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void each(bool with_children, F&& f);
  State state_ = State::Stopped;
  double elapsed_ = 0;
  double emit_accum_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
