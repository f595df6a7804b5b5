// Builds "Quorvale" the way a run does: the persistent objects first (the
// start-up root copies "devMode"), then the chosen level of the chosen mode.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "engine/resources/resources.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "tests/level_flow/flow_fixture.h"

namespace vtest {

// Distance over the floor, leaving out the height.
inline float flat_distance(engine::Vec3 a, engine::Vec3 b) {
  engine::Vec3 d = a - b;
  d.y = 0;
  return d.length();
}

class LevelSceneTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    content::register_scenes(world);
    world.on_scene_loaded = [this](const std::string& name) { scenes.push_back(name); };
  }
  void TearDown() override {
    FlowTest::TearDown();
    if (!edited_root_.empty()) std::filesystem::remove_all(edited_root_);
  }

  // Loads the gameplay scene; the builder has not started yet on return.
  TavrikSpawnManager* load(int level, Constants::GAME_MODE mode = Constants::GAME_MODE::ESCAPE) {
    if (!persistent) content::create_persistent_objects(world);
    persistent = true;
    Constants::Selected_Level = level;
    Constants::SelectedGameMode = mode;
    world.load_scene("Quorvale");
    frames(1);  // the switch happens at the end of this frame
    return world.find_object_of_type<TavrikSpawnManager>();
  }
  // Loads and runs the scene's first frame, in which the builder places the level.
  TavrikSpawnManager* build(int level, Constants::GAME_MODE mode = Constants::GAME_MODE::ESCAPE) {
    TavrikSpawnManager* b = load(level, mode);
    frames(1);
    return b;
  }

  std::vector<engine::GameObject*> tagged(const std::string& tag) {
    return world.find_all_with_tag(tag);
  }

  // Serves the shipped resources with one level file's text changed by
  // `edit`, from a folder of links of this test's own, so the shipped files
  // stay as they are. Call it before the level loads.
  void serve_edited_level(int level, const std::function<void(std::string&)>& edit) {
    namespace fs = std::filesystem;
    engine::Resources& res = world.service<engine::Resources>();
    const fs::path real = res.root();
    const fs::path levels = "LevelDetails_Harlune";
    const fs::path file = levels / ("Lvl" + std::to_string(level) + ".json");
    std::ifstream in(real / file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    edit(json);

    // A parameterised test's name holds a '/'.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    edited_root_ =
        fs::temp_directory_path() / ("vostrand_level_" + std::to_string(::getpid()) + "_" + test);
    fs::remove_all(edited_root_);
    fs::create_directories(edited_root_ / levels);
    for (const fs::directory_entry& e : fs::directory_iterator(real))
      if (e.path().filename() != levels)
        fs::create_symlink(e.path(), edited_root_ / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(real / levels))
      if (e.path().filename() != file.filename())
        fs::create_symlink(e.path(), edited_root_ / levels / e.path().filename());
    std::ofstream(edited_root_ / file) << json;
    res.set_root(edited_root_.string());
  }
  // Puts `fields` first into the level file's top object.
  static void add_top_level(std::string& json, const std::string& fields) {
    json.insert(json.find('{') + 1, fields + ",");
  }

  std::vector<std::string> scenes;
  bool persistent = false;

 private:
  std::filesystem::path edited_root_;
};

}  // namespace vtest
