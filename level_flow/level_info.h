// Records and markers of the level data that nothing in the game creates or
// reads: a numbered level with its definition, the level data holder and the
// marker of a kid placed in a scene.
#pragma once

#include "engine/scene/component.h"
#include "level_flow/tavrik_spawn_def.h"

struct LevelInfo {
  int levelNumber = 0;
  TavrikSpawnDef LevelSpawner;
};

class LevelDataManager : public engine::Behaviour<LevelDataManager> {};

class kids_data : public engine::Behaviour<kids_data> {
 public:
  int prefabID = 0;
  bool is_follow_player = false;
  bool CollideAndFollow = false;
};
