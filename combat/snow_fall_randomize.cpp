/*
 * Two routines of the same shape wait 5 s before each draw, so the particle systems keep their
 * initial settings for that long. An unset system is skipped without ending the loop.
 */
#include "combat/snow_fall_randomize.h"

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

void SnowFallRandomize::register_methods(engine::MethodTable<SnowFallRandomize>& m) {
  m.add("FogRandomize", &SnowFallRandomize::FogRandomize);
}

void SnowFallRandomize::start() {
  start_routine(SnowRandomize());
}

engine::Routine SnowFallRandomize::SnowRandomize() {
  for (;;) {
    co_await engine::wait_seconds(5);
    if (engine::ParticleSystem* s = snow.get()) {
      // The integer range leaves out its upper bound, hence 71 for at most 70.
      s->emission.rate_over_time = static_cast<float>(world().random().range(50, 71));
      s->start_size = world().random().range(0.05f, 0.2f);
    }
  }
}

engine::Routine SnowFallRandomize::FogRandomize() {
  for (;;) {
    co_await engine::wait_seconds(5);
    if (engine::ParticleSystem* f = fog.get())
      f->emission.rate_over_time = static_cast<float>(world().random().range(1, 8));
  }
}
