/*
 * Holds the cutting steps that file cutters share. load() fills the effect and sound, and
 * contact() then makes the spark, plays the sound and takes one cut from the level's count.
 * is_sound_played is the latch between cuts: contact() sets it, and the cutter must clear it
 * before another cut can count.
 */
#include "level_content/file_cut.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

void FileCut::load(engine::World& world) {
  // A reference that is already set is kept.
  if (!Effect) Effect = world.service<engine::Resources>().load_template("particleEffects/Fire_01");
  if (!FileCutSound)
    if (engine::GameObject* g = world.find_with_tag("FileCutSound"))
      FileCutSound = g->get<engine::AudioSource>();
}

bool FileCut::contact(engine::World& world, const engine::Collision& c) {
  // Sparks come before the latch test, so contacts that count no cut still spark.
  if (engine::GameObject* effect = Effect.get(); effect && !c.contacts.empty())
    world.instantiate(*effect, c.contacts.front().point, engine::Quat::identity());
  if (is_sound_played) return false;
  if (engine::AudioSource* sound = FileCutSound.get()) sound->play();
  is_sound_played = true;
  // A level's cuts run out at 0; a later contact never drives them below.
  Constants::FileCutRemains = std::max(0, Constants::FileCutRemains - 1);
  return true;
}
