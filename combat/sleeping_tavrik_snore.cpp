/*
 * One draw at the start decides whether this sleeper snores; the routine then runs until its audio
 * source is gone.
 */
#include "combat/sleeping_tavrik_snore.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void SleepingTavrikSnore::start() {
  audioSource = game_object().get<engine::AudioSource>();
  // The upper bound is excluded: of 0 to 9, the five values 0 to 4 snore.
  snoring = world().random().range(0, 10) <= 4;
  if (snoring) start_routine(snore());
}

engine::Routine SleepingTavrikSnore::snore() {
  for (;;) {
    co_await engine::wait_seconds(world().random().range(0.5f, 1.5f));
    engine::AudioSource* s = audioSource.get();
    if (!s) co_return;
    s->play();
    // Without a clip the length counts as 0, which leaves just the random pause.
    const float length = s->clip ? s->clip->length : 0;
    co_await engine::wait_seconds(length + world().random().range(0.5f, 1.0f));
  }
}
