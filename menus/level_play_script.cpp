#include "menus/level_play_script.h"

#include "core/constants.h"
#include "engine/scene/world.h"
#include "level_flow/switch_screen_script.h"
#include "menus/energy_manager.h"
#include "menus/scene_spawn_manager.h"

void LevelPlayScript::OnLevelPlay() {
  EnergyManager::UseEnergy();
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  SceneSpawnManager* names = world().find_object_of_type<SceneSpawnManager>();
  SwitchScreenScript::Target =
      names ? names->getSceneName(Constants::Selected_Level) : Constants::SceneName::Gameplay;
  world().load_scene(Constants::SceneName::Loading);
}
