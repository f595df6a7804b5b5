// The file store: writes land whole under the data folder, names that could
// leave it are refused.
#include "engine/net/file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Bytes;
using engine::FileStore;
using engine::to_bytes;

class FileStoreTest : public vtest::SceneTest {
 protected:
  FileStoreTest() {
    base = fs::temp_directory_path() /
           ("vostrand-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    root = base / "data";
    world.settings().set("dataFolder", root.string());
  }
  ~FileStoreTest() override { fs::remove_all(base); }

  FileStore& store() { return world.service<FileStore>(); }
  std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
  }

  fs::path base, root;
};

TEST_F(FileStoreTest, WritesReadBackAndReplaceWhole) {
  EXPECT_EQ(store().root(), root.string());
  EXPECT_FALSE(store().exists("cache", "promo.png"));
  EXPECT_FALSE(store().read("cache", "promo.png"));

  Bytes first = to_bytes(std::string("\x89PNG\0\x01 first version", 21));
  ASSERT_TRUE(store().write("cache", "promo.png", first));
  EXPECT_TRUE(store().exists("cache", "promo.png"));
  EXPECT_EQ(store().read("cache", "promo.png"), first);
  EXPECT_EQ(store().path("cache", "promo.png"), (root / "cache" / "promo.png").string());

  ASSERT_TRUE(store().write("cache", "promo.png", to_bytes("2nd")));
  EXPECT_EQ(store().read("cache", "promo.png"), to_bytes("2nd"));
  // No temporary file is left beside it.
  EXPECT_EQ(listing(root / "cache"), std::vector<std::string>{"promo.png"});
}

TEST_F(FileStoreTest, AWriteReplacesTheFileInsteadOfRewritingIt) {
  ASSERT_TRUE(store().write("cache", "a.png", to_bytes("old contents")));
  // A reader that opened the old file keeps reading the old file: the new
  // one was written aside and renamed over it, never truncated in place.
  std::ifstream reader(root / "cache" / "a.png", std::ios::binary);
  ASSERT_TRUE(store().write("cache", "a.png", to_bytes("new")));
  std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "old contents");
  EXPECT_EQ(store().read("cache", "a.png"), to_bytes("new"));
}

TEST_F(FileStoreTest, AFailedWriteLeavesNothingBehind) {
  // A folder stands where the file should go: the rename fails, the folder stays.
  fs::create_directories(root / "cache" / "x.png");
  EXPECT_FALSE(store().write("cache", "x.png", to_bytes("data")));
  EXPECT_FALSE(store().exists("cache", "x.png"));  // a folder is not a file
  EXPECT_TRUE(fs::is_directory(root / "cache" / "x.png"));
  EXPECT_EQ(listing(root / "cache"), std::vector<std::string>{"x.png"});
}

TEST_F(FileStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // Something for a refused lookup to find if it escaped.
  fs::create_directories(base);
  std::ofstream(base / "x") << "outside";
  fs::create_directories(root / "cache");
  std::ofstream(root / "x") << "beside";

  const std::string names[] = {
      "../x", "..", "a/b", "/etc/passwd", "a\\b", "", ".", std::string("x\0.png", 6), "x..", "..x"};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(store().write("cache", name, to_bytes("evil")));
    EXPECT_FALSE(store().exists("cache", name));
    EXPECT_FALSE(store().read("cache", name));
    EXPECT_TRUE(store().path("cache", name).empty());
    // The same names as folders.
    EXPECT_FALSE(store().write(name, "ok.png", to_bytes("evil")));
    EXPECT_FALSE(store().read(name, "x"));
  }
  EXPECT_TRUE(logged("FileStore: refused write of \"cache\" / \"../x\""));
  std::ifstream outside(base / "x");
  std::string text((std::istreambuf_iterator<char>(outside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "outside");
  EXPECT_EQ(listing(root / "cache"), std::vector<std::string>{});
}

TEST(FileStoreRoot, DefaultsUnderTheUsersDataFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string saved = xdg ? xdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  engine::World world;
  EXPECT_EQ(world.service<FileStore>().root(), "/tmp/xdg-test/vostrand");
  if (xdg)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
