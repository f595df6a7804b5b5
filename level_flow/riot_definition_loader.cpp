/*
 * Loads a riot level's definition and checks it against what the scene can supply.
 * load_riot_definition reads the file, parses it into a LevelSpawnDef and passes that to
 * validate_riot_definition, gathering the messages of both steps. A definition is handed back when
 * that list is empty, so callers get either a checked level or the reasons against it.
 */
#include "level_flow/riot_definition_loader.h"

#include <sstream>

#include "engine/resources/json.h"
#include "level_flow/level_definition_loader.h"

namespace {

std::string text_of(engine::Vec3 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return s.str();
}

}  // namespace

// Level 3 gives "LevelDetails_Tavrik/Lvl3".
std::string riot_definition_path(int level) {
  return "LevelDetails_Tavrik/Lvl" + std::to_string(level);
}

// Collects all faults instead of stopping at the first, so a definition can be corrected in one
// go. An empty result means it passed. Messages start with the source and the field.
std::vector<std::string> validate_riot_definition(const LevelSpawnDef& def,
                                                  const RiotSceneObjects& scene,
                                                  const std::string& source) {
  std::vector<std::string> errors;
  auto fail = [&](const std::string& field, const std::string& reason) {
    errors.push_back(source + ": " + field + ": " + reason);
  };
  // Needed in every definition; the fields below are required just when their switch is true.
  if (!def.playerPosition) fail("playerPosition", "missing");
  if (def.isEscapeLevel && !def.EscapeCheckPint)
    fail("EscapeCheckPint", "missing while isEscapeLevel is true");
  if (def.isEscapeLevel && !def.SafeArea) fail("SafeArea", "missing while isEscapeLevel is true");
  if (def.initaL_check_point && !def.initaL_check_pos)
    fail("initaL_check_pos", "missing while initaL_check_point is true");

  for (std::size_t i = 0; i < def.positions.size(); ++i) {
    const int id = def.positions[i].data->prefabID;
    // Template numbers count from 0, so with 4 guards the ids 0 to 3 pass and 4 is reported.
    if (id < 0 || id >= scene.guards)
      fail("positions[" + std::to_string(i) + "].prefabID",
           std::to_string(id) + " is outside the scene's " + std::to_string(scene.guards) +
               " guard templates");
  }
  // Compares how many objects the definition places with how many the scene holds. Fewer is fine;
  // 3 keys in a scene with 2 gives "3 placed, the scene has 2 keys".
  auto enough = [&](const char* field, std::size_t wanted, int held, const char* what) {
    if (static_cast<int>(wanted) > held)
      fail(field,
           std::to_string(wanted) + " placed, the scene has " + std::to_string(held) + " " + what);
  };
  enough("PopUpDes", def.PopUpDes.size(), scene.hints, "hint objects");
  enough("CCTVCameraPos", def.CCTVCameraPos.size(), scene.cameras, "security cameras");
  enough("LaserFencePos", def.LaserFencePos.size(), scene.laserFences, "laser fences");
  enough("LockedDoors", def.LockedDoors.size(), scene.lockedDoors, "locked doors");
  enough("Keys", def.Keys.size(), scene.keys, "keys");
  enough("TimeBombs", def.TimeBombs.size(), scene.timeBombs, "time bombs");
  enough("BlockedDoors", def.BlockedDoors.size(), scene.blockedDoors, "blocked doors");
  enough("Gas_Cylinders", def.Gas_Cylinders.size(), scene.gasCylinders, "gas cylinders");
  enough("GuardDoors", def.GuardDoors.size(), scene.guardDoors, "guard doors");
  enough("TextOnWall", def.TextOnWall.size(), scene.wallTexts, "wall writings");
  auto present = [&](const char* field, bool asked, bool held, const char* what) {
    if (asked && !held) fail(field, std::string("the scene has no ") + what);
  };
  present("wifePosition", def.wifePosition.has_value(), scene.wife, "wife");
  present("GirlFriendPosition", def.GirlFriendPosition.has_value(), scene.girlFriend, "girlfriend");
  present("CardPosition", def.CardPosition.has_value(), scene.laserCard, "laser card");
  present("ComputerRoomLevel", def.ComputerRoomLevel, scene.computerRoom, "computer room");

  // Position checks need a known area; a scene without one skips them. The bounds are inclusive,
  // so a point exactly on the edge passes.
  if (scene.area) {
    auto check = [&](const std::string& field, const std::optional<Pose>& pose) {
      // An absent pose is no fault here, as the required ones are reported further up.
      if (!pose) return;
      const engine::Vec3 p = pose->position;
      const auto& [lo, hi] = *scene.area;
      // Written so that NaN is outside too.
      if (!(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z))
        fail(field, text_of(p) + " is outside the scene's area");
    };
    check("playerPosition", def.playerPosition);
    check("wifePosition", def.wifePosition);
    check("GirlFriendPosition", def.GirlFriendPosition);
    check("EscapeCheckPint", def.EscapeCheckPint);
    check("SafeArea", def.SafeArea);
    check("initaL_check_pos", def.initaL_check_pos);
    for (std::size_t i = 0; i < def.positions.size(); ++i)
      check("positions[" + std::to_string(i) + "].position", def.positions[i].pose);
  }
  return errors;
}

// Puts a line break between messages but not after the last, and gives an empty text when there
// are none.
std::string RiotDefinitionLoad::error() const {
  std::string out;
  for (const auto& e : errors) {
    if (!out.empty()) out += "\n";
    out += e;
  }
  return out;
}

RiotDefinitionLoad load_riot_definition(engine::Resources& resources, const std::string& path,
                                        const RiotSceneObjects& scene) {
  RiotDefinitionLoad result;
  std::optional<engine::Json> json = read_definition_file(resources, path, result.errors);
  // With no JSON there is nothing to check, so the reading errors go back alone.
  if (!json) return result;
  engine::JsonReader reader(*json, path);
  LevelSpawnDef def;
  // Anything but an object leaves def at its defaults, and the checks below still run on it.
  if (!json->is_object())
    reader.fail(std::string("expected an object, found ") + engine::describe(json->type()));
  else
    read(reader, def);
  result.errors = reader.errors();
  // Runs even after parse errors, so one load reports both kinds, the reader's messages first.
  std::vector<std::string> faults = validate_riot_definition(def, scene, path);
  result.errors.insert(result.errors.end(), faults.begin(), faults.end());
  // def is filled only when no error was found, so a faulty definition does not reach the caller.
  if (result.errors.empty()) result.def = std::move(def);
  return result;
}
