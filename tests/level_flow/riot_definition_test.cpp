// The riot level files and their reader: every riot night loads against the
// riot scene and stands on the compound's floor, the survival level reads
// the same for both builders, broken definitions are refused naming the file
// and the field, and the schema file lists exactly what the reader takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/scenes/compound_map.h"
#include "content/scenes/hint_mode.h"
#include "content/scenes/quorvale.h"
#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"
#include "level_flow/level_definition_loader.h"
#include "level_flow/level_spawn_def.h"
#include "level_flow/riot_definition_loader.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so callers check the parse that
// follows.
std::string slurp(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files are read from the real resource root, so these tests check the shipped level data as well
// as the code that reads it.
class RiotFiles : public ::testing::Test {
 protected:
  engine::Log log;
  // Built from the log, which therefore has to be declared above it: members are initialised in
  // the order of declaration.
  engine::Resources resources{log, engine::Resources::default_root()};
  // The objects the riot scene offers, which set the limits a definition is checked against. Tests
  // that need other limits take a copy.
  RiotSceneObjects scene = content::hint_mode_objects();
};

TEST_F(RiotFiles, EveryRiotNightLoadsAgainstTheRiotSceneAndStandsOnTheFloor) {
  std::string error;
  std::optional<content::CompoundMap> map =
      content::parse_compound_map(slurp(resources.root() + "/Compound/quorvale_map.txt"), error);
  ASSERT_TRUE(map) << error;
  // Holds the x and z of each night's start, to catch two nights that begin on the same spot.
  std::set<std::pair<float, float>> starts;
  for (int n = 1; n <= kRiotLevels; ++n) {
    SCOPED_TRACE("riot level " + std::to_string(n));
    RiotDefinitionLoad loaded = load_riot_definition(resources, riot_definition_path(n), scene);
    ASSERT_TRUE(loaded.def) << loaded.error();
    const LevelSpawnDef& d = *loaded.def;
    EXPECT_TRUE(d.isEscapeLevel);
    EXPECT_TRUE(d.wifePosition);
    EXPECT_EQ(d.levelDuration, 180);
    // Routes stay clear: no fence, camera or door stands in a riot night, but
    // for night 7's key door, which is its only way out.
    EXPECT_TRUE(d.LaserFencePos.empty());
    EXPECT_TRUE(d.CCTVCameraPos.empty());
    EXPECT_TRUE(d.BlockedDoors.empty() && d.GuardDoors.empty());
    // Night 7 has one door and the others none; the next line ties the number of keys to it, so a
    // door cannot be added without its key.
    EXPECT_EQ(d.LockedDoors.size(), n == 7 ? 1u : 0u);
    EXPECT_EQ(d.Keys.size(), d.LockedDoors.size()) << "a key for each locked door";
    // The places a night puts things are gathered into one list, so a single loop can test them
    // against the map. A new kind of placed object has to be added here to be checked.
    std::vector<engine::Vec3> spots{d.playerPosition->position, d.wifePosition->position,
                                    d.EscapeCheckPint->position, d.SafeArea->position};
    for (const auto& g : d.positions) spots.push_back(g.pose.position);
    for (const auto& door : d.LockedDoors) spots.push_back(door.position);
    for (const auto& key : d.Keys) spots.push_back(key.position);
    for (const auto& h : d.PopUpDes) spots.push_back(h.pose.position);
    for (auto p : spots)
      EXPECT_TRUE(map->walkable(p)) << "(" << p.x << ", " << p.z << ") is not on a floor square";
    // Insert reports false when an earlier night already used this pair, so copying a night
    // without moving its start fails here.
    EXPECT_TRUE(starts.insert({d.playerPosition->position.x, d.playerPosition->position.z}).second);
  }
  // Night 3 asks for both tools; the builder takes the grenade.
  RiotDefinitionLoad third = load_riot_definition(resources, riot_definition_path(3), scene);
  ASSERT_TRUE(third.def);
  // The definition keeps both flags as written; choosing between them is left to the builder,
  // which the riot scene tests cover.
  EXPECT_TRUE(third.def->isGrenadeLevel && third.def->isGasCylinderLevel);
  EXPECT_TRUE(third.def->initaL_check_point);
}

TEST_F(RiotFiles, TheSurvivalLevelReadsTheSameForBothBuilders) {
  RiotSceneObjects survival = scene;
  // The guard count is taken from the other builder, so both loaders check the file's guard
  // templates against the same number.
  survival.guards = content::quorvale_template_counts().guards;
  RiotDefinitionLoad older = load_riot_definition(resources, kSurvivalDefinitionPath, survival);
  ASSERT_TRUE(older.def) << older.error();
  DefinitionLoad newer =
      load_definition(resources, kSurvivalDefinitionPath, content::quorvale_template_counts());
  ASSERT_TRUE(newer.def) << newer.error();
  EXPECT_EQ(older.def->levelDescription, newer.def->levelDescription);
  EXPECT_EQ(older.def->runThreshold, newer.def->runThreshold);
  // Equal sizes are required before the loop, because it indexes both lists with the same counter.
  ASSERT_EQ(older.def->positions.size(), newer.def->positions.size());
  for (std::size_t i = 0; i < older.def->positions.size(); ++i) {
    EXPECT_EQ(older.def->positions[i].data->prefabID, newer.def->positions[i].data->prefabID);
    EXPECT_EQ(older.def->positions[i].pose.position, newer.def->positions[i].pose.position);
  }
}

TEST_F(RiotFiles, BrokenDefinitionsAreRefusedNamingTheFileAndTheField) {
  // A set of fields with no mistake in it. Each case appends its own broken field, so the expected
  // complaint can come only from that field.
  const std::string sound = R"("playerPosition": {"position": [3, 0, 5]},
    "isEscapeLevel": true,
    "EscapeCheckPint": {"position": [19, 0, 19]},
    "SafeArea": {"position": [19, 0, 19]})";
  // The expected text need only appear somewhere in the collected errors, so a case may give just
  // the part that matters.
  struct Case {
    const char* what;
    std::string extra;  // more fields after the sound ones
    std::string expected;
  };
  const Case cases[] = {
      {"a misspelt field", R"("wifePos": {"position": [3, 0, 7]})",
       "LevelDetails_Tavrik/Lvl99: wifePos: not a field of this record"},
      {"a misspelt guard field", R"("positions": [{"position": [5, 0, 5], "helth": 3}])",
       "positions[0].helth: not a field of this record"},
      {"a guard template the scene lacks",
       R"("positions": [{"position": [5, 0, 5], "prefabID": 2}])",
       "LevelDetails_Tavrik/Lvl99: positions[0].prefabID: 2 is outside the scene's 2 guard "
       "templates"},
      {"more hints than hint objects",
       R"("PopUpDes": [{"position": [5, 0, 5]}, {"position": [5, 0, 5]}, {"position": [5, 0, 5]},
                       {"position": [5, 0, 5]}, {"position": [5, 0, 5]}])",
       "LevelDetails_Tavrik/Lvl99: PopUpDes: 5 placed, the scene has 4 hint objects"},
      {"more cameras than cameras",
       R"("CCTVCameraPos": [{"position": [5, 0, 5]}, {"position": [5, 0, 5]},
                            {"position": [5, 0, 5]}, {"position": [5, 0, 5]}, {"position": [5, 0, 5]}])",
       "CCTVCameraPos: 5 placed, the scene has 4 security cameras"},
      {"a first checkpoint without its place", R"("initaL_check_point": true)",
       "initaL_check_pos: missing while initaL_check_point is true"},
      {"a guard outside the compound", R"("positions": [{"position": [5, 0, -40]}])",
       "positions[0].position: (5, 0, -40) is outside the scene's area"},
      {"an unknown camera angle", R"("CameraAngle": "UPSIDE_DOWN")", "CameraAngle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Base and extra fields are joined into one object, so the extra text must be a bare field
    // with no comma before it.
    engine::JsonParseResult parsed = engine::Json::parse("{" + sound + "," + c.extra + "}", "x");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    engine::JsonReader r(parsed.value, "LevelDetails_Tavrik/Lvl99");
    LevelSpawnDef def;
    read(r, def);
    std::vector<std::string> errors = r.errors();
    // Both sources are needed. A misspelt name is lost once the record is filled, so the reader
    // must report it, while limits that depend on the scene are known only to the validator.
    for (auto& e : validate_riot_definition(def, scene, "LevelDetails_Tavrik/Lvl99"))
      errors.push_back(e);
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.expected), std::string::npos) << all;
  }

  // A scene with two guards and nothing else set, so each object the definition asks for is
  // missing.
  RiotSceneObjects bare;
  bare.guards = 2;
  engine::JsonParseResult parsed = engine::Json::parse(
      "{" + sound +
          R"(, "wifePosition": {"position": [3, 0, 7]}, "CardPosition": {"position": [3, 0, 7]},
                   "ComputerRoomLevel": true})",
      "x");
  engine::JsonReader r(parsed.value, "LevelDetails_Tavrik/Lvl99");
  LevelSpawnDef def;
  read(r, def);
  std::vector<std::string> errors =
      validate_riot_definition(def, bare, "LevelDetails_Tavrik/Lvl99");
  // The whole list is compared, so the order of the checks in the validator counts, and an
  // additional complaint would fail the test too.
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "LevelDetails_Tavrik/Lvl99: wifePosition: the scene has no wife",
                "LevelDetails_Tavrik/Lvl99: CardPosition: the scene has no laser card",
                "LevelDetails_Tavrik/Lvl99: ComputerRoomLevel: the scene has no computer room"}));

  // A night without a file must give no definition and an error that names the path, not an empty
  // level.
  RiotDefinitionLoad missing = load_riot_definition(resources, riot_definition_path(9), scene);
  EXPECT_FALSE(missing.def);
  EXPECT_NE(missing.error().find("LevelDetails_Tavrik/Lvl9"), std::string::npos);
}

TEST_F(RiotFiles, TheSchemaListsExactlyTheFieldsTheReaderTakes) {
  engine::JsonParseResult schema =
      engine::Json::parse(slurp(resources.root() + "/riot_level_definition.schema.json"), "schema");
  ASSERT_TRUE(schema.ok) << schema.error;
  std::set<std::string> listed;
  for (const auto& [k, v] : schema.value["properties"].members()) listed.insert(k);
  // The names come from the reader's own list, so a field added to the reader without the schema,
  // or the other way round, fails here.
  std::vector<std::string> read = level_spawn_def_field_names();
  // Compared as sets: the order of the fields does not matter, but a name present on one side
  // alone does.
  EXPECT_EQ(listed, std::set<std::string>(read.begin(), read.end()));
}

}  // namespace
