/*
 * Turns a definition file into a TavrikSpawnDef that is handed out only when no fault was found.
 * load_definition drives it: the file is parsed to JSON, the fields are read into the definition,
 * and validate_definition then compares the result with the template counts and area of the scene.
 * Faults are gathered as text along the way instead of stopping at the first, so one load can
 * report many. Only a file that cannot be found or parsed ends the load early, since there is
 * nothing to check then.
 */
#include "level_flow/level_definition_loader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/resources/json.h"
#include "engine/resources/resources.h"

namespace {

// Gives faults one common shape and appends them to the caller's list. It keeps references, so
// both the source string and the list must outlive it.
class Checker {
 public:
  Checker(const std::string& source, std::vector<std::string>& out) : source_(source), out_(out) {}

  void fail(const std::string& field, const std::string& reason) {
    out_.push_back(source_ + ": " + field + ": " + reason);
  }
  // `index` must pick one of `count` templates named `what`.
  void index(const std::string& field, int index, int count, const char* what) {
    // Valid indices run from 0 to count - 1: with a count of 3, index 2 passes while 3 and -1 are
    // reported. With a count of 0 every index fails.
    if (index >= 0 && index < count) return;
    fail(field,
         std::to_string(index) + " is outside the scene's " + std::to_string(count) + " " + what);
  }

 private:
  const std::string& source_;
  std::vector<std::string>& out_;
};

// Builds the path of a field inside a list entry: "Lights", 2 and "LightNumber" give
// "Lights[2].LightNumber".
std::string at(const char* list, std::size_t i, const char* field) {
  return std::string(list) + "[" + std::to_string(i) + "]." + field;
}

std::string at(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// Calls `f(field, position)` for every position the definition places.
template <class F>
void for_each_position(const TavrikSpawnDef& d, F&& f) {
  // An optional pose that is not set is skipped, so leaving one out is no fault here; required
  // ones are tested in validate_definition.
  auto one = [&](const char* name, const std::optional<Pose>& p) {
    if (p) f(std::string(name), p->position);
  };
  auto list = [&](const char* name, const std::vector<Pose>& poses) {
    for (std::size_t i = 0; i < poses.size(); ++i) f(at(name, i), poses[i].position);
  };
  // Generic because the marker lists hold different types; an entry only needs a pose.
  auto markers = [&](const char* name, const auto& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
      f(at(name, i, "position"), items[i].pose.position);
  };
  one("playerPosition", d.playerPosition);
  one("EscapeCheckPint", d.EscapeCheckPint);
  // Only the first entry spells out std::pair: it fixes the element type that the braced entries
  // after it convert to. The pairs hold pointers, so no pose is copied. The fields are listed by
  // hand, and a new position field that is not added in this function goes unchecked against the
  // area.
  for (const auto& [name, pose] : {std::pair{"TutorialColliderObj", &d.TutorialColliderObj},
                                   {"friendPosition", &d.friendPosition},
                                   {"wifePosition", &d.wifePosition},
                                   {"SafeArea", &d.SafeArea},
                                   {"HammerPos", &d.HammerPos},
                                   {"WrenchPos", &d.WrenchPos},
                                   {"Bat", &d.Bat},
                                   {"GameCompleteObject", &d.GameCompleteObject},
                                   {"Key", &d.Key},
                                   {"Cash", &d.Cash},
                                   {"firstAid", &d.firstAid},
                                   {"foodItem", &d.foodItem},
                                   {"gun", &d.gun},
                                   {"Lever", &d.Lever},
                                   {"TelePort", &d.TelePort},
                                   {"PlayerCamPos", &d.PlayerCamPos},
                                   {"ComputerRoomPos", &d.ComputerRoomPos},
                                   {"CardPosition", &d.CardPosition},
                                   {"GasCylinder", &d.GasCylinder},
                                   {"DiamondPosition", &d.DiamondPosition},
                                   {"TimeBomb", &d.TimeBomb},
                                   {"KnifePos", &d.KnifePos},
                                   {"SecondCameraPos", &d.SecondCameraPos}})
    one(name, *pose);
  for (const auto& [name, poses] : {std::pair{"Doors", &d.Doors},
                                    {"WrongKey", &d.WrongKey},
                                    {"CameraPositions", &d.CameraPositions},
                                    {"SniperPositions", &d.SniperPositions},
                                    {"FencePositions", &d.FencePositions},
                                    {"SearchLightPositions", &d.SearchLightPositions}})
    list(name, *poses);
  markers("positions", d.positions);
  for (std::size_t i = 0; i < d.positions.size(); ++i) {
    const GuardMarker& g = d.positions[i];
    // A guard brings more places than its own pose: each patrol point and the optional target cell
    // are passed on too, under names such as "positions[1].PetrolPositionsList[0]".
    for (std::size_t j = 0; j < g.PetrolPositionsList.size(); ++j)
      f(at("positions", i, "PetrolPositionsList") + "[" + std::to_string(j) + "]",
        g.PetrolPositionsList[j]);
    if (g.targetCellposition) f(at("positions", i, "targetCellposition"), *g.targetCellposition);
  }
  markers("civilians", d.civilians);
  markers("hurdle_positions", d.hurdle_positions);
  markers("kids_positions", d.kids_positions);
  markers("PopUpDes", d.PopUpDes);
  markers("Lights", d.Lights);
  markers("FireStuff", d.FireStuff);
  markers("LaserPositions", d.LaserPositions);
  markers("SpiderWebPositions", d.SpiderWebPositions);
  markers("InvisibleLaserPositions", d.InvisibleLaserPositions);
  markers("TextOnWall", d.TextOnWall);
  if (d.Ending) f("Ending.position", d.Ending->pose.position);
}

// The box is a minimum corner and a maximum corner, and points on its faces count as inside. If
// the corners were swapped on an axis where they differ, no point would pass.
bool inside(engine::Vec3 p, const std::pair<engine::Vec3, engine::Vec3>& box) {
  // Written so that NaN is outside too.
  return p.x >= box.first.x && p.x <= box.second.x && p.y >= box.first.y && p.y <= box.second.y &&
         p.z >= box.first.z && p.z <= box.second.z;
}

std::string text_of(engine::Vec3 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return s.str();
}

}  // namespace

// The number is not padded: level 7 gives "LevelDetails_Harlune/Lvl7".
std::string escape_definition_path(int level) {
  return "LevelDetails_Harlune/Lvl" + std::to_string(level);
}

// Runs every check whatever the earlier ones found, and returns the faults in the order of the
// checks. The definition itself is not changed.
std::vector<std::string> validate_definition(const TavrikSpawnDef& def,
                                             const LevelTemplateCounts& counts,
                                             const std::string& source) {
  std::vector<std::string> errors;
  Checker c(source, errors);
  if (!def.playerPosition) c.fail("playerPosition", "missing");
  if (def.isEscapeLevel && !def.EscapeCheckPint)
    c.fail("EscapeCheckPint", "missing while isEscapeLevel is true");

  for (std::size_t i = 0; i < def.positions.size(); ++i) {
    const LevelPositionData& g = *def.positions[i].data;
    c.index(at("positions", i, "prefabID"), g.prefabID, counts.guards, "guard templates");
    // TextureId matters only for guards that change texture; for the others any value is accepted.
    if (g.is_TextureChangingEnemy)
      c.index(at("positions", i, "TextureId"), g.TextureId, counts.enemyTextures, "guard textures");
  }
  for (std::size_t i = 0; i < def.civilians.size(); ++i)
    c.index(at("civilians", i, "civID"), def.civilians[i].data.civID, counts.civilians,
            "bystander templates");
  for (std::size_t i = 0; i < def.hurdle_positions.size(); ++i)
    c.index(at("hurdle_positions", i, "prefabID"), def.hurdle_positions[i].data->prefabID,
            counts.hurdles, "trap templates");
  for (std::size_t i = 0; i < def.Lights.size(); ++i)
    c.index(at("Lights", i, "LightNumber"), def.Lights[i].LightNumber, counts.lights,
            "light templates");
  for (std::size_t i = 0; i < def.FireStuff.size(); ++i)
    c.index(at("FireStuff", i, "FireItemNumber"), def.FireStuff[i].FireItemNumber, counts.fire,
            "fire templates");
  for (std::size_t i = 0; i < def.Floors.size(); ++i)
    c.index("Floors[" + std::to_string(i) + "]", def.Floors[i], counts.floorImages,
            "floor pictures");
  // With randomBGSound set, BGMusicID is not checked, so it may hold any number.
  if (!def.randomBGSound) c.index("BGMusicID", def.BGMusicID, counts.music, "music clips");
  if (def.Ending && std::find(std::begin(kEndingNames), std::end(kEndingNames), def.Ending->name) ==
                        std::end(kEndingNames))
    c.fail("Ending.name", "\"" + def.Ending->name + "\" is not an ending the scene knows");

  // Without an area the positions are not walked at all.
  if (counts.area)
    for_each_position(def, [&](const std::string& field, engine::Vec3 p) {
      if (!inside(p, *counts.area))
        c.fail(field, text_of(p) + " is outside the scene's area from " +
                          text_of(counts.area->first) + " to " + text_of(counts.area->second));
    });

  // One hint object must stay spare: the hint sequence looks one past the
  // last hint of the level.
  const int hints = static_cast<int>(def.PopUpDes.size());
  // A scene with 4 hint objects takes 3 hints (3 + 1 is not above 4) but not 4. Even a level with
  // no hints needs one object.
  if (hints + 1 > counts.hints)
    c.fail("PopUpDes", std::to_string(hints) + " hints leave no spare hint object (the scene has " +
                           std::to_string(counts.hints) + ")");
  return errors;
}

// The line break goes before each fault but the first, so there is none at the end, and no faults
// give an empty string.
std::string DefinitionLoad::error() const {
  std::string out;
  for (const auto& e : errors) {
    if (!out.empty()) out += "\n";
    out += e;
  }
  return out;
}

std::optional<engine::Json> read_definition_file(engine::Resources& resources,
                                                 const std::string& path,
                                                 std::vector<std::string>& errors) {
  std::optional<std::string> file = resources.file_for(path);
  if (!file || !resources.exists(path)) {
    // file_for may have given no file name, in which case the message falls back to the resource
    // path.
    errors.push_back(path + ": no level definition at " + (file ? *file : path));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  // An empty file leaves the text empty and is not treated apart; whether that is acceptable is up
  // to the parser.
  text << in.rdbuf();
  engine::JsonParseResult parsed = engine::Json::parse(text.str(), path);
  if (!parsed.ok) {
    errors.push_back(parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.value);
}

DefinitionLoad load_definition(engine::Resources& resources, const std::string& path,
                               const LevelTemplateCounts& counts) {
  DefinitionLoad result;
  std::optional<engine::Json> read_json = read_definition_file(resources, path, result.errors);
  // The fault is already in result.errors, and def stays unset.
  if (!read_json) return result;
  const engine::Json& json = *read_json;
  engine::JsonReader reader(json, path);
  TavrikSpawnDef def;
  // When the top level is not an object, def keeps its defaults and still goes through validation,
  // so faults about missing fields can follow this one.
  if (!json.is_object())
    reader.fail(std::string("expected an object, found ") + engine::describe(json.type()));
  else
    read(reader, def);
  // Assigning loses nothing: read_definition_file adds to the list only when it returns nothing,
  // and that case has already left.
  result.errors = reader.errors();
  std::vector<std::string> faults = validate_definition(def, counts, path);
  result.errors.insert(result.errors.end(), faults.begin(), faults.end());
  // The reader's faults and the validation's count alike: a single one of either kind keeps def
  // empty, so callers can test def alone.
  if (result.errors.empty()) result.def = std::move(def);
  return result;
}
