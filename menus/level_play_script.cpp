/*
 * Spends the energy for one play, then starts the selected level through SceneSpawnManager.
 */
#include "menus/level_play_script.h"

#include "core/constants.h"
#include "engine/scene/world.h"
#include "menus/energy_manager.h"
#include "menus/scene_spawn_manager.h"

void LevelPlayScript::OnLevelPlay() {
  EnergyManager::UseEnergy();
  SceneSpawnManager::playSelectedLevel(world());
}
