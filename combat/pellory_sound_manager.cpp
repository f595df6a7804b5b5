/*
 * Finds the tagged music object once at start and pauses its source; if either is absent, nothing
 * happens.
 */
#include "combat/pellory_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PellorySoundManager::start() {
  auto* music = world().find_with_tag("BackGroundMusic");
  if (!music) return;
  if (auto* source = music->get<engine::AudioSource>()) source->pause();
}
