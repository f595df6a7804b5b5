// Loads a level definition by resource path and checks it against the scene
// that will build it. A definition is rejected, with every fault named as
// "<path>: <field>: <reason>", when it cannot be read, when it has no
// playerPosition, when an escape level has no EscapeCheckPint, when a
// template index lies outside the scene's templates, when it names an
// ending the scene does not know, when its hints leave
// the scene no spare hint object, or when a position lies outside the scene's area.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/json.h"
#include "level_flow/tavrik_spawn_def.h"

namespace engine {
class Resources;
}

// How many templates (and hint objects) of each kind the building scene has.
struct LevelTemplateCounts {
  int guards = 0;
  int civilians = 0;
  int hurdles = 0;
  int lights = 0;
  int fire = 0;
  int floorImages = 0;
  int enemyTextures = 0;
  int music = 0;
  int hints = 0;
  // The box every placed position must lie in (the compound's extent); a
  // scene without one checks no position.
  std::optional<std::pair<engine::Vec3, engine::Vec3>> area;
};

// "LevelDetails_Harlune/Lvl" + level, and the survival level's path.
std::string escape_definition_path(int level);
inline const char* const kSurvivalDefinitionPath = "LevelDetails/SurvivalLevel";

// Every fault of an already read definition; empty when it is sound.
std::vector<std::string> validate_definition(const TavrikSpawnDef& def,
                                             const LevelTemplateCounts& counts,
                                             const std::string& source);

// The JSON of the definition file at `path`, or nothing (with the fault
// appended to `errors`) when there is none or it is not JSON.
std::optional<engine::Json> read_definition_file(engine::Resources& resources,
                                                 const std::string& path,
                                                 std::vector<std::string>& errors);

struct DefinitionLoad {
  std::optional<TavrikSpawnDef> def;  // set only when there is no fault
  std::vector<std::string> errors;
  std::string error() const;  // the faults, one a line
};

DefinitionLoad load_definition(engine::Resources& resources, const std::string& path,
                               const LevelTemplateCounts& counts);
