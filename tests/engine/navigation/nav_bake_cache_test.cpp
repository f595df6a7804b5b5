// The bake kept on disk: a second process (a fresh world) reads it instead
// of baking; a file that was cut short, altered or written by another format
// is never trusted: the mesh is baked afresh, the file rewritten, a line logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"
#include "tests/engine/navigation/l_corridor.h"

namespace {

namespace fs = std::filesystem;
using engine::NavMesh;
using engine::Vec3;
using vtest::LCorridor;

class NavBakeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run side by side out of each other's folder.
    // Whatever an earlier run left there is removed, as the tests count on starting without a
    // cache.
    folder_ = fs::temp_directory_path() /
              ("vostrand_navcache_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A process of its own: a fresh world, its mesh service with no bake in memory.
  struct Process {
    engine::World world;
    // Refers into the world above, so the world must stay declared first: members are initialised
    // in the order of declaration.
    NavMesh& nav;
    explicit Process(const fs::path& folder) : nav(world.service<NavMesh>()) {
      nav.disk_cache = engine::NavBakeCache(folder.string());
    }
    bool bake() { return nav.bake_from(LCorridor::geometry()); }
    // Plans a path from one end of the corridor to the other, which shows that a mesh read from
    // disk can be used and not merely loaded.
    bool walks() {
      std::vector<Vec3> corners;
      return nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners) ==
             engine::NavPathStatus::Complete;
    }
  };

  std::string only_file() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder_)) files.push_back(e.path());
    // An EXPECT does not leave the function, so the empty case is handled below before front() is
    // called. An ASSERT would not compile here, since it needs a function returning void.
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::string() : files.front().string();
  }
  std::vector<char> bytes(const std::string& p) const {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void put(const std::string& p, const std::vector<char>& b) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // another Process opens the file.
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(b.data(), std::streamsize(b.size()));
  }

  fs::path folder_;
};

TEST_F(NavBakeCacheTest, ASecondProcessReadsTheBakeInsteadOfBakingAgain) {
  int polygons = 0;
  {
    Process first(folder_);
    ASSERT_TRUE(first.bake());
    // The tests tell the two ways apart by this time: above zero after a real bake, exactly zero
    // when the mesh came from disk.
    EXPECT_GT(first.nav.last_bake_ms(), 0.0);
    EXPECT_TRUE(first.world.log().contains("Navigation: no bake cache"));
    polygons = first.nav.polygon_count();
  }
  const std::string file = only_file();
  const std::vector<char> written = bytes(file);
  Process second(folder_);
  ASSERT_TRUE(second.bake());
  EXPECT_EQ(second.nav.last_bake_ms(), 0.0) << "baked again";
  EXPECT_EQ(second.nav.polygon_count(), polygons);
  EXPECT_TRUE(second.walks());
  // A good cache file is read without a word in the log, and the bytes compared next show that it
  // was left as it was.
  EXPECT_TRUE(second.world.log().lines().empty());
  EXPECT_EQ(bytes(file), written);

  // Other settings are another file.
  second.nav.settings.agent_radius = 0.8f;
  // The agent radius is part of what picks the file, so the same geometry is baked again into a
  // second file and the first one stays.
  ASSERT_TRUE(second.bake());
  EXPECT_GT(second.nav.last_bake_ms(), 0.0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(NavBakeCacheTest, ABadFileIsBakedAfreshAndRewritten) {
  struct Case {
    const char* what;
    std::function<void(std::vector<char>&)> spoil;
    const char* logged;
  };
  // The fixed positions 7 and 9 follow the layout of the file's header, and the texts follow the
  // logged reasons, so a change to either must be made here too. Half a file and a file of five
  // bytes are told apart: the first has the wrong length, the second is cut short.
  const Case cases[] = {
      {"a flipped byte of the mesh", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x5a; },
       "corrupt: checksum differs"},
      {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }, "corrupt: wrong length"},
      {"cut to a few bytes", [](std::vector<char>& b) { b.resize(5); }, "corrupt: cut short"},
      {"empty", [](std::vector<char>& b) { b.clear(); }, "corrupt: cut short"},
      {"an older format", [](std::vector<char>& b) { b[7] = '0'; }, "stale: another format"},
      {"another key", [](std::vector<char>& b) { b[9] ^= 1; }, "stale: another geometry"},
  };
  {
    Process first(folder_);
    ASSERT_TRUE(first.bake());
  }
  const std::string file = only_file();
  const std::vector<char> good = bytes(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils a fresh copy of the good bytes, so that damage does not pile up from one
    // case to the next.
    std::vector<char> bad = good;
    c.spoil(bad);
    put(file, bad);
    Process next(folder_);
    ASSERT_TRUE(next.bake());
    EXPECT_GT(next.nav.last_bake_ms(), 0.0) << "a bad file was trusted";
    EXPECT_TRUE(next.world.log().contains(c.logged)) << next.world.log().contains("Navigation");
    EXPECT_TRUE(next.walks());
    // Comparing every byte works only while baking the same geometry gives the same file each
    // time, so nothing that varies between runs, such as the bake time, may be written into it.
    EXPECT_EQ(bytes(file), good) << "the file was not rewritten";
  }
}

}  // namespace
