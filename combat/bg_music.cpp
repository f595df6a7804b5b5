/*
 * The counter goes up before the test and never comes down, so exactly one start sees 1.
 */
#include "combat/bg_music.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void BgMusic::start() {
  ++objectCounts;
  if (objectCounts != 1) return;
  mute = false;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play();
  world().dont_destroy_on_load(&game_object());
}
