#include "menus/scene_spawn_manager.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/switch_screen_script.h"

void SceneSpawnManager::awake() {
  // Every return to "Menu" builds another copy; the first one stays, the
  // others remove themselves instead of piling up across scene loads.
  if (instance && instance.get() != this) {
    world().destroy(&game_object());
    return;
  }
  instance = this;
  world().dont_destroy_on_load(&game_object());
}

std::string SceneSpawnManager::sceneFor(engine::World& world, int level) {
  if (SceneSpawnManager* names = world.find_object_of_type<SceneSpawnManager>())
    return names->getSceneName(level);
  return Constants::SceneName::Gameplay;
}

void SceneSpawnManager::playSelectedLevel(engine::World& world) {
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  SwitchScreenScript::Target = sceneFor(world, Constants::Selected_Level);
  world.load_scene(Constants::SceneName::Loading);
}
