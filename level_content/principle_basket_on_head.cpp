/*
 * An endless routine that spaces each cry by its own clip.
 */
#include "level_content/principle_basket_on_head.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

engine::Routine PrincipleBasketOnHead::PlayHelpWithDelay() {
  co_await engine::wait_seconds(1);
  for (;;) {
    float length = 0;
    if (engine::AudioSource* s = helpSFX.get()) {
      s->play();
      if (s->clip) length = s->clip->length;
    }
    // A 2 s clip gives waits of 2.9 to 3.9 s; with no clip just the gap remains.
    co_await engine::wait_seconds(length + world().random().range(0.9f, 1.9f));
  }
}
