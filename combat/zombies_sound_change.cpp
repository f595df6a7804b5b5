/*
 * Repeats a groan in one routine that ends once the source is gone; a 2 s clip gives waits of 3 to
 * 7 s between starts.
 */
#include "combat/zombies_sound_change.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

void ZombiesSoundChange::start() {
  start_routine(groan(world().random().range(1.1f, 5.5f)));
}

engine::Routine ZombiesSoundChange::groan(float delay) {
  for (;;) {
    co_await engine::wait_seconds(delay);
    engine::AudioSource* s = source.get();
    if (!s) co_return;
    s->play();
    const float length = s->clip ? s->clip->length : 0;
    delay = world().random().range(length + 1, length + 5);
  }
}
