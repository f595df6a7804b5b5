// "WaveLevel" built as the game builds it, on a fresh in-memory save with the
// shared statics at their start values. `hold_the_wave` keeps the spawner
// and the intro out of a case that places units itself.
#pragma once

#include <string>
#include <vector>

#include "app/play.h"
#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "content/scenes/wave_spawner.h"
#include "engine/scene/game_object.h"
#include "engine/services/analytics.h"
#include "modes/wave/level_complete_fail_script.h"
#include "modes/wave/player_script_old.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class WaveLevelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app::reset_game_statics();
    prefs().use_memory();
    content::register_scenes(world);
    content::create_persistent_objects(world);
  }
  void load() {
    world.load_scene("WaveLevel");
    frames(2);
  }
  // The gunner at his post at once, with no intro and no spawner at work.
  void hold_the_wave() {
    load();
    world.find("SpawnManager")->set_active(false);
    world.destroy(world.find("IntroHelicopter"));
    gunner()->game_object().set_active(true);
    frames(1);
  }
  PlayerScript_old* gunner() { return world.find_object_of_type<PlayerScript_old>(true); }
  WaveSpawner* spawner() { return world.find_object_of_type<WaveSpawner>(true); }
  LevelCompleteFailScript* result() {
    return world.find_object_of_type<LevelCompleteFailScript>(true);
  }
  engine::GameObject* object(const std::string& name) {
    engine::GameObject* g = world.find(name);
    EXPECT_TRUE(g) << name;
    return g;
  }
  bool shown(const engine::Ref<engine::GameObject>& g) { return g && g->active_in_hierarchy(); }
  bool shown(const engine::GameObject& g) { return g.active_in_hierarchy(); }
  std::vector<std::string> design() {
    return world.service<engine::AnalyticsRecorder>().design_texts();
  }
  bool reported(const std::string& text) {
    for (const auto& t : design())
      if (t == text) return true;
    return false;
  }
};

}  // namespace vtest
