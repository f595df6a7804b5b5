// Builds "Quorvale" the way a run does: the persistent objects first (the
// start-up root copies "devMode"), then the chosen level of the chosen mode.
#pragma once

#include <string>
#include <vector>

#include "content/persistent_objects.h"
#include "content/scenes.h"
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

  std::vector<std::string> scenes;
  bool persistent = false;
};

}  // namespace vtest
