#include "menus/scene_spawn_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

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
