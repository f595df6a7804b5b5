// Loads a riot level definition ("LevelDetails_Tavrik/Lvl" + level) and checks
// it against the riot scene that will build it. A definition is refused, with
// every fault named as "<path>: <field>: <reason>", when it cannot be read,
// has a field the record does not have, has no playerPosition, is an escape
// level without its escape point or safe area, names a guard template the
// scene lacks, or places more props of a kind (hints, doors, keys, bombs,
// gas cylinders, cameras, fences, wall writings) than the scene has pre-built,
// or a wife, girlfriend, laser card or computer room the scene does not have.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "level_flow/level_spawn_def.h"

namespace engine {
class Resources;
}

// What the riot scene holds for a definition to use.
struct RiotSceneObjects {
  int guards = 0;  // guard templates
  int hints = 0;
  int cameras = 0;
  int laserFences = 0;
  int lockedDoors = 0;
  int keys = 0;
  int timeBombs = 0;
  int blockedDoors = 0;
  int gasCylinders = 0;
  int guardDoors = 0;
  int wallTexts = 0;
  bool wife = false;
  bool girlFriend = false;
  bool laserCard = false;
  bool computerRoom = false;
  // The box every placed position must lie in; a scene without one checks none.
  std::optional<std::pair<engine::Vec3, engine::Vec3>> area;
};

inline constexpr int kRiotLevels = 8;
std::string riot_definition_path(int level);

std::vector<std::string> validate_riot_definition(const LevelSpawnDef& def,
                                                  const RiotSceneObjects& scene,
                                                  const std::string& source);

struct RiotDefinitionLoad {
  std::optional<LevelSpawnDef> def;  // set only when there is no fault
  std::vector<std::string> errors;
  std::string error() const;
};

RiotDefinitionLoad load_riot_definition(engine::Resources& resources, const std::string& path,
                                        const RiotSceneObjects& scene);
