// The level files and the definition reader and validator: every shipped
// level loads and validates, broken definitions are refused with the file
// and the field, and the schema file documents exactly what the reader takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/scenes/compound_map.h"
#include "content/scenes/quorvale.h"
#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"
#include "level_flow/level_definition_loader.h"
#include "level_flow/level_records.h"
#include "level_flow/tavrik_spawn_def.h"

namespace {

std::string slurp(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Checked {
  TavrikSpawnDef def;
  std::vector<std::string> errors;
  std::string all() const {
    std::string out;
    for (const auto& e : errors) out += e + "\n";
    return out;
  }
};

Checked check(const std::string& text, const LevelTemplateCounts& counts) {
  Checked c;
  engine::JsonParseResult parsed = engine::Json::parse(text, "Lvl7");
  EXPECT_TRUE(parsed.ok) << parsed.error;
  engine::JsonReader r(parsed.value, "LevelDetails_Harlune/Lvl7");
  read(r, c.def);
  c.errors = r.errors();
  auto more = validate_definition(c.def, counts, "LevelDetails_Harlune/Lvl7");
  c.errors.insert(c.errors.end(), more.begin(), more.end());
  return c;
}

const char* kSound = R"({
  "playerPosition": {"position": [1, 0, 1]},
  "isEscapeLevel": true,
  "EscapeCheckPint": {"position": [9, 0, 9], "rotation": [0, 90, 0]},
  "positions": [{"position": [3, 0, 3], "prefabID": 1}],
  "PopUpDes": [{"position": [4, 0.5, 4], "desc": "first"}]
})";

class LevelFiles : public ::testing::Test {
 protected:
  engine::Log log;
  engine::Resources resources{log, engine::Resources::default_root()};
  LevelTemplateCounts counts = content::quorvale_template_counts();
};

TEST_F(LevelFiles, EveryShippedLevelLoadsAndValidatesAgainstQuorvale) {
  std::vector<std::string> paths{kSurvivalDefinitionPath};
  for (int n = 1; n <= 21; ++n) paths.push_back(escape_definition_path(n));
  for (const std::string& path : paths) {
    DefinitionLoad loaded = load_definition(resources, path, counts);
    EXPECT_TRUE(loaded.def.has_value()) << loaded.error();
  }
}

// Each level plays in its own part of the compound: everything it places
// stands on a floor square, no two levels start in the same place, and the
// tutorial levels keep to what their tutorials allow.
TEST_F(LevelFiles, LevelsStandOnTheCompoundFloorAndDiffer) {
  std::string error;
  std::optional<content::CompoundMap> map =
      content::parse_compound_map(slurp(resources.root() + "/Compound/quorvale_map.txt"), error);
  ASSERT_TRUE(map) << error;
  std::set<std::pair<float, float>> starts;
  for (int n = 1; n <= 21; ++n) {
    DefinitionLoad loaded = load_definition(resources, escape_definition_path(n), counts);
    ASSERT_TRUE(loaded.def) << loaded.error();
    const TavrikSpawnDef& d = *loaded.def;
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_TRUE(d.isEscapeLevel);
    EXPECT_FALSE(d.LevelFailOnPlayerDetection);
    EXPECT_FALSE(d.GuardKeyLevel);  // the checkpoint would wait for a key no level gives
    std::vector<engine::Vec3> spots{d.playerPosition->position, d.EscapeCheckPint->position};
    for (const auto& h : d.PopUpDes) spots.push_back(h.pose.position);
    for (const auto& g : d.positions) {
      spots.push_back(g.pose.position);
      for (auto p : g.PetrolPositionsList) spots.push_back(p);
    }
    for (const auto& c : d.civilians) spots.push_back(c.pose.position);
    for (const auto& p : {d.Key, d.Cash, d.firstAid, d.foodItem, d.Bat})
      if (p) spots.push_back(p->position);
    for (auto p : spots)
      EXPECT_TRUE(map->walkable(p)) << "(" << p.x << ", " << p.z << ") is not on a floor square";
    EXPECT_TRUE(starts.insert({d.playerPosition->position.x, d.playerPosition->position.z}).second);
  }
  // Level 3: the second hint jams the move stick for the gun lesson, which
  // frees it once the guards have fallen. Level 6: the axe lesson jams it
  // from its second hint and frees it only at a third, which a jammed hero
  // could never reach, so the level keeps one.
  struct Hints {
    int level;
    std::size_t count;
  };
  for (Hints h : {Hints{3, 2}, Hints{6, 1}}) {
    DefinitionLoad loaded = load_definition(resources, escape_definition_path(h.level), counts);
    ASSERT_TRUE(loaded.def);
    EXPECT_EQ(loaded.def->PopUpDes.size(), h.count) << "level " << h.level;
  }
}

TEST_F(LevelFiles, AMissingDefinitionNamesItsPath) {
  DefinitionLoad loaded = load_definition(resources, escape_definition_path(99), counts);
  EXPECT_FALSE(loaded.def);
  EXPECT_NE(loaded.error().find("LevelDetails_Harlune/Lvl99"), std::string::npos);
}

TEST_F(LevelFiles, TheSchemaDocumentsExactlyTheFieldsTheReaderTakes) {
  engine::JsonParseResult schema =
      engine::Json::parse(slurp(resources.root() + "/level_definition.schema.json"), "schema");
  ASSERT_TRUE(schema.ok) << schema.error;
  auto names = [](const engine::Json& props) {
    std::set<std::string> out;
    for (const auto& [k, v] : props.members()) out.insert(k);
    return out;
  };
  auto fields = [](const std::string& record) {
    auto v = definition_field_names(record);
    return std::set<std::string>(v.begin(), v.end());
  };
  engine::Json props = schema.value["properties"];
  EXPECT_EQ(names(props), fields("TavrikSpawnDef"));
  for (const char* list : {"positions", "civilians", "hurdle_positions", "PopUpDes", "Lights",
                           "FireStuff", "LaserPositions", "TextOnWall", "kids_positions"}) {
    EXPECT_EQ(names(props[list]["items"]["properties"]), fields(list)) << list;
  }
  EXPECT_EQ(names(schema.value["$defs"]["pose"]["properties"]), fields("Pose"));
  EXPECT_EQ(names(props["Ending"]["properties"]), fields("Ending"));
}

// The levels with a scripted ending name it; every other is won at its escape point.
TEST_F(LevelFiles, TheLevelsWithAScriptedEndingCarryIt) {
  for (int level = 1; level <= 21; ++level) {
    DefinitionLoad loaded = load_definition(resources, escape_definition_path(level),
                                            content::quorvale_template_counts());
    ASSERT_TRUE(loaded.def) << loaded.error();
    const char* expected = level == 2    ? "GoToSleep"
                           : level == 3  ? "HeliEscape"
                           : level == 19 ? "Level19Cine1"
                                         : "";
    SCOPED_TRACE(level);
    EXPECT_EQ(loaded.def->Ending ? loaded.def->Ending->name : "", expected);
  }
}

// The records the level screen and the result screen's Next copy into the
// board: two episodes of 20, numbered on from each episode's unlock count,
// with the objective of each authored level matching its definition.
TEST_F(LevelFiles, LevelRecordsCoverTwoEpisodesAndMatchTheLevels) {
  std::optional<LevelRecordsFile> records = resources.load<LevelRecordsFile>(level_records::kPath);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->EpisodeData.size(), 2u);
  for (std::size_t e = 0; e < 2; ++e) {
    const LevelEpisode& episode = records->EpisodeData[e];
    EXPECT_EQ(episode.LevelToUnlockEpisode, static_cast<int>(e) * 20);
    ASSERT_EQ(episode.LevelData.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
      const LevelRecord& r = episode.LevelData[i];
      EXPECT_EQ(r.LevelNumber, episode.LevelToUnlockEpisode + static_cast<int>(i) + 1);
      EXPECT_FALSE(r.Title.empty());
      EXPECT_GT(r.CashCost, 0);
      if (r.LevelNumber > 21) continue;
      DefinitionLoad loaded =
          load_definition(resources, escape_definition_path(r.LevelNumber), counts);
      ASSERT_TRUE(loaded.def);
      EXPECT_EQ(r.Objective, loaded.def->levelDescription) << "level " << r.LevelNumber;
    }
  }
}

TEST(LevelDefinition, MissingFieldsTakeTheRecordDefaultsAndEnumsReadByNameOrNumber) {
  LevelTemplateCounts counts = content::quorvale_template_counts();
  Checked c = check(kSound, counts);
  ASSERT_TRUE(c.errors.empty()) << c.all();
  EXPECT_EQ(c.def.LevelPoint, 10);
  EXPECT_EQ(c.def.levelDuration, 180);
  EXPECT_FLOAT_EQ(c.def.freezeRange, 20);
  EXPECT_TRUE(c.def.randomBGSound);
  const LevelPositionData& g = *c.def.positions[0].data;
  EXPECT_EQ(g.prefabID, 1);
  EXPECT_FLOAT_EQ(g.health, 10);
  EXPECT_FLOAT_EQ(g.damage, 5);
  EXPECT_EQ(g.dropType, Bonus::BonusType::NONE);
  EXPECT_TRUE(g.is_firing_enemy);
  EXPECT_EQ(g.aiID, -1);
  EXPECT_FLOAT_EQ(g.unfreezeTime, 7);
  EXPECT_EQ(g.batCount, 2);
  EXPECT_NEAR(c.def.EscapeCheckPint->rotation.euler_angles().y, 90, 1e-3);

  for (const char* v : {R"("BACKWARD")", "2"}) {
    std::string text = std::string(kSound);
    text.insert(1, std::string(R"("CameraAngle": )") + v + R"(, "selectLiftFloor": )" +
                       (v[0] == '"' ? R"("FirstFloor")" : "2") + ",");
    Checked e = check(text, counts);
    ASSERT_TRUE(e.errors.empty()) << e.all();
    EXPECT_EQ(e.def.CameraAngle, Constants::CAMERA_ANGLE::BACKWARD);
    EXPECT_EQ(e.def.selectLiftFloor, LiftFloors::Floors::FirstFloor);
  }
}

TEST(LevelDefinition, BrokenDefinitionsAreRefusedNamingTheFileAndField) {
  LevelTemplateCounts counts = content::quorvale_template_counts();
  struct Case {
    const char* change;  // a member put first, replacing the sound one of the same name
    const char* field;   // what the error must name
  };
  const Case cases[] = {
      {R"("playerPosition": null)", "playerPosition: missing"},
      {R"("EscapeCheckPint": null)", "EscapeCheckPint: missing while isEscapeLevel"},
      {R"("positions": [{"position": [3, 0, 3], "prefabID": 3}])", "positions[0].prefabID: 3"},
      {R"("positions": [{"position": [3, 0, 3], "is_TextureChangingEnemy": true, "TextureId": 5}])",
       "positions[0].TextureId"},
      {R"("civilians": [{"position": [3, 0, 3], "civID": 1}])", "civilians[0].civID"},
      {R"("hurdle_positions": [{"position": [3, 0, 3], "prefabID": 8}])",
       "hurdle_positions[0].prefabID"},
      {R"("Lights": [{"position": [3, 3, 3], "LightNumber": 2}])", "Lights[0].LightNumber"},
      {R"("Floors": [0, 3])", "Floors[1]"},
      {R"("randomBGSound": false, "BGMusicID": 3)", "BGMusicID"},
      {R"("PopUpDes": [{"position":[1,0,1]},{"position":[1,0,1]},{"position":[1,0,1]},
                       {"position":[1,0,1]},{"position":[1,0,1]},{"position":[1,0,1]}])",
       "PopUpDes: 6 hints leave no spare hint object"},
      {R"("EscapeCheckPoint": {"position": [9, 0, 9]})", "EscapeCheckPoint: not a field"},
      {R"("positions": [{"position": [3, 0, 3], "type": "SITTING"}])", "positions[0].type"},
      {R"("positions": [{"position": [3, 0, 3], "health": "ten"}])", "positions[0].health"},
      {R"("PopUpDes": [{"desc": "no pose"}])", "PopUpDes[0].position: missing"},
      // Far outside the compound: the builder would place it, the hero could never reach it.
      {R"("playerPosition": {"position": [1e30, 0, 1]})",
       "playerPosition: (1e+30, 0, 1) is outside"},
      {R"("EscapeCheckPint": {"position": [9, 0, -1e30]})", "EscapeCheckPint: (9, 0, -1e+30)"},
      {R"("positions": [{"position": [3, 1e30, 3]}])", "positions[0].position: (3, 1e+30, 3)"},
      {R"("positions": [{"position": [3, 0, 3], "PetrolPositionsList": [[3, 0, 3], [500, 0, 3]]}])",
       "positions[0].PetrolPositionsList[1]: (500, 0, 3)"},
      {R"("Doors": [{"position": [-0.5, 0, 3]}])", "Doors[0]: (-0.5, 0, 3)"},
      {R"("Ending": {"name": "Teleporter", "position": [5, 0, 5]})",
       "Ending.name: \"Teleporter\" is not an ending"},
      {R"("Ending": {"position": [5, 0, 5]})", "Ending.name: missing"},
      {R"("Ending": {"name": "HeliEscape"})", "Ending.position: missing"},
      {R"("Ending": {"name": "HeliEscape", "position": [5, 0, 5], "hintTraget": 2})",
       "Ending.hintTraget: not a field"},
      {R"("Ending": {"name": "HeliEscape", "position": [5, 0, 1e30]})", "Ending.position: (5, 0"},
  };
  for (const Case& k : cases) {
    // Later members of the same name win in the reader, so the change goes last.
    std::string text = kSound;
    text.insert(text.rfind('}'), std::string(",\n") + k.change);
    Checked c = check(text, counts);
    SCOPED_TRACE(k.change);
    ASSERT_FALSE(c.errors.empty());
    EXPECT_NE(c.all().find("LevelDetails_Harlune/Lvl7: "), std::string::npos) << c.all();
    EXPECT_NE(c.all().find(k.field), std::string::npos) << c.all();
  }
}

TEST_F(LevelFiles, TheCheckedAreaIsTheCompoundMapsExtent) {
  std::string error;
  std::optional<content::CompoundMap> map =
      content::parse_compound_map(slurp(resources.root() + "/Compound/quorvale_map.txt"), error);
  ASSERT_TRUE(map) << error;
  ASSERT_TRUE(counts.area);
  EXPECT_EQ(counts.area->first.x, 0);
  EXPECT_EQ(counts.area->first.z, 0);
  EXPECT_EQ(counts.area->second.x, map->width() * content::CompoundMap::kCell);
  EXPECT_EQ(counts.area->second.z, map->height() * content::CompoundMap::kCell);
}

// A number beyond double range is a fault of the file like any other, with
// its line and column, and the level is refused rather than half built.
TEST_F(LevelFiles, ANumberBeyondDoubleRangeIsAParseErrorOfTheFile) {
  engine::Log quiet;
  const std::string dir = ::testing::TempDir() + "huge_number_levels";
  std::filesystem::create_directories(dir + "/LevelDetails_Harlune");
  std::ofstream(dir + "/LevelDetails_Harlune/Lvl7.json")
      << "{\n  \"playerPosition\": {\"position\": [1e400, 0, 1]}\n}\n";
  engine::Resources local(quiet, dir);
  DefinitionLoad loaded = load_definition(local, escape_definition_path(7), counts);
  EXPECT_FALSE(loaded.def);
  EXPECT_NE(loaded.error().find("Lvl7:2:39: "), std::string::npos) << loaded.error();
  EXPECT_NE(loaded.error().find("1e400"), std::string::npos) << loaded.error();
}

TEST(CompoundMap, RefusesRaggedRowsAndUnknownSquares) {
  std::string error;
  EXPECT_TRUE(content::parse_compound_map("; note\nmap:\n###\n#.#\n###\nend\n", error));
  EXPECT_FALSE(content::parse_compound_map("map:\n###\n#.\nend\n", error));
  EXPECT_NE(error.find("line 3"), std::string::npos);
  EXPECT_FALSE(content::parse_compound_map("map:\n#x#\nend\n", error));
  EXPECT_FALSE(content::parse_compound_map("map:\n###\n", error));
}

}  // namespace
