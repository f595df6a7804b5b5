/*
 * Creates the long-lived service objects in one pass, without looking for existing ones, so a
 * second call would add a second set.
 */
#include "content/persistent_objects.h"

#include "combat/bg_music.h"
#include "combat/sound_manager.h"
#include "core/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "menus/energy_manager.h"
#include "menus/scene_spawn_manager.h"

namespace content {

void create_persistent_objects(engine::World& world) {
  // The start-up root copies "devMode" from the settings into the board.
  world.create("GameState")->add<GameState>();

  engine::GameObject* sounds = world.create("SoundManager");
  // No child sources are attached here, unlike in build_sound_manager.
  sounds->add<SoundManager>();
  world.dont_destroy_on_load(sounds);

  engine::GameObject* music = world.create("BackGroundMusic");
  music->set_tag("BackGroundMusic");
  auto* source = music->add<engine::AudioSource>();
  source->clip = engine::make_clip("BackGroundMusic", 120);
  source->loop = true;
  source->volume = 0.69f;
  // The source is fully set up, and kept from playing by itself, before BgMusic joins the object.
  source->play_on_awake = false;
  music->add<BgMusic>();

  world.create("EnergyManager")->add<EnergyManager>();

  engine::GameObject* names = world.create("SceneSpawnManager");
  names->add<SceneSpawnManager>();
  world.dont_destroy_on_load(names);
}

}  // namespace content
