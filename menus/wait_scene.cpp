/*
 * Loads the menu scene when the call delayed by start() fires.
 */
#include "menus/wait_scene.h"

#include "core/constants.h"
#include "engine/scene/world.h"

void WaitScene::loadPlayScene() {
  world().load_scene(Constants::SceneName::Menu);
}
