/*
 * Loads the landscape beside the current scene and, when asked by name, copies this object's
 * position, scale and rotation onto it.
 */
#include "modes/dragon_hunt/game_play_environtment_loader.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GamePlayEnvirontmentLoader::register_methods(
    engine::MethodTable<GamePlayEnvirontmentLoader>& m) {
  m.add("setEnvirontment", &GamePlayEnvirontmentLoader::setEnvirontment);
}

void GamePlayEnvirontmentLoader::start() {
  world().load_scene_additive(EnvironmentScene);
}

engine::Routine GamePlayEnvirontmentLoader::setEnvirontment() {
  // The search happens once, after one fixed step; if the object is not found then, nothing is
  // moved.
  co_await engine::fixed_step();
  engine::GameObject* environment = world().find("Environment");
  if (!environment) co_return;
  engine::Transform& t = environment->transform();
  t.set_position(transform().position());
  t.set_local_scale(transform().local_scale());
  t.set_rotation(transform().rotation());
}
