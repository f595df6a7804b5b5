/*
 * Plays an object's clip through the shared effect pool instead of its own audio source.
 */
#include "core/methods_old.h"

#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/pool_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Methods_old::playPoolSound(engine::GameObject* sound) {
  if (!sound || !PreferenceManager::getSoundStatus()) return;
  const auto* source = sound->get<engine::AudioSource>();
  // The clip is needed for its name; only name, position and volume go to the pool.
  if (!source || !source->clip) return;
  engine::World::current().service<engine::PoolManager>().play_sound(
      source->clip->name, sound->transform().position(), source->volume);
}
