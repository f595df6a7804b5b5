/*
 * Publishes the awakened loader through Instance and hands out pointers into ep1, which resizing
 * that vector would invalidate.
 */
#include "modes/wave/level_data_loader.h"

#include "engine/scene/world.h"

void LevelDataLoader::awake() {
  Instance = this;
  world().dont_destroy_on_load(&game_object());
}

const LevelData* LevelDataLoader::getLevelData(int, int level) const {
  if (level < 0 || level >= static_cast<int>(ep1.size())) return nullptr;
  return &ep1[level];
}
