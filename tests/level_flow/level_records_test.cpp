// The level records a Next copies into the board are read from the records
// file as it stands at that moment: kept records never outlive an edit of
// the file, a broken file is refused and logged each time, and the shipped
// file's records are those a fresh read gives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/resources.h"
#include "level_flow/level_records.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string records_with(const std::string& title, int level = 3) {
  return R"({"EpisodeData": [{"EpisodeName": "One", "LevelToUnlockEpisode": 0, "LevelData": [
    {"Title": ")" +
         title + R"(", "CashCost": 50, "LevelNumber": )" + std::to_string(level) + "}]}]}";
}

class LevelRecordsRead : public vtest::SceneTest {
 protected:
  LevelRecordsRead() {
    root_ = fs::temp_directory_path() / ("vostrand_records_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Other");
    world.service<engine::Resources>().set_root(root_.string());
  }
  ~LevelRecordsRead() override { fs::remove_all(root_); }
  void write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / (path + ".json"), std::ios::binary | std::ios::trunc) << text;
  }
  fs::path root_;
};

TEST_F(LevelRecordsRead, EachFindSeesTheFileAsItStandsThen) {
  struct Step {
    const char* what;
    const char* path;
    std::string text;   // written before the find; empty leaves the file as it is
    const char* title;  // the record's title, or null for none found
  };
  const Step steps[] = {
      {"first read", "Records", records_with("Alpha"), "Alpha"},
      {"unchanged", "Records", "", "Alpha"},
      {"edited, same length", "Records", records_with("Bravo"), "Bravo"},
      {"edited, longer", "Records", records_with("Charlie"), "Charlie"},
      {"another file", "Other/Records", records_with("Delta"), "Delta"},
      {"back to the first", "Records", "", "Charlie"},
      {"broken", "Records", "{\"EpisodeData\": [", nullptr},
      {"still broken", "Records", "", nullptr},
      {"mended", "Records", records_with("Echo"), "Echo"},
      {"the level gone", "Records", records_with("Echo", 4), nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (!s.text.empty()) write(s.path, s.text);
    world.log().clear();
    std::optional<LevelRecord> found = level_records::find(world, 3, s.path);
    if (!s.title) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Title, s.title);
    EXPECT_EQ(found->CashCost, 50);
  }
  // A broken file is reported at every read, not only the first.
  world.log().clear();
  write("Records", "{\"EpisodeData\": [");
  EXPECT_FALSE(level_records::find(world, 3, "Records"));
  EXPECT_FALSE(world.log().lines().empty());
  world.log().clear();
  EXPECT_FALSE(level_records::find(world, 3, "Records"));
  EXPECT_FALSE(world.log().lines().empty());
  // A file that goes away is not answered from what was read before.
  write("Records", records_with("Foxtrot"));
  ASSERT_TRUE(level_records::find(world, 3, "Records"));
  fs::remove(root_ / "Records.json");
  EXPECT_FALSE(level_records::find(world, 3, "Records"));
  EXPECT_TRUE(logged("Resource not found: Records"));
}

TEST(LevelRecordsShipped, EveryLevelReadsAsAFreshLoadOfTheFileGives) {
  engine::World world;
  engine::Resources& resources = world.service<engine::Resources>();
  std::optional<LevelRecordsFile> fresh = resources.load<LevelRecordsFile>(level_records::kPath);
  ASSERT_TRUE(fresh);
  for (int pass = 0; pass < 2; ++pass)
    for (const LevelEpisode& episode : fresh->EpisodeData)
      for (const LevelRecord& expected : episode.LevelData) {
        std::optional<LevelRecord> r = level_records::find(world, expected.LevelNumber);
        ASSERT_TRUE(r) << expected.LevelNumber;
        EXPECT_EQ(r->Title, expected.Title);
        EXPECT_EQ(r->Objective, expected.Objective);
        EXPECT_EQ(r->CashCost, expected.CashCost);
        EXPECT_EQ(r->MinimumXP, expected.MinimumXP);
      }
}

}  // namespace
