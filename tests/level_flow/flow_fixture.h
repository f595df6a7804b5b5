// A fresh world with the shared statics back at their start values and the
// HUD side of "Quorvale" built beside a stand-in hero, so the level's end
// and its screens can be driven without a level file.
#pragma once

#include <string>
#include <vector>

#include "combat/bg_music.h"
#include "combat/health_controller.h"
#include "combat/sound_manager.h"
#include "content/scenes.h"
#include "content/scenes/quorvale_hud.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/services/analytics.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/level_win_fail.h"
#include "level_flow/switch_screen_script.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "menus/services/ga_manager.h"
#include "player/controller_3d_example.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class FlowTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SoundManager::INSTANCE.reset();
    BgMusic::objectCounts = 0;
    SwitchScreenScript::Target = "Quorvale";
  }

  std::vector<std::string> design() {
    return world.service<engine::AnalyticsRecorder>().design_texts();
  }
  bool designed(const std::string& text) {
    for (const auto& t : design())
      if (t == text) return true;
    return false;
  }
  int pref(const std::string& key, int def = 0) { return prefs().get_int(key, def); }
};

// The real "Quorvale" built from a level's file, as the loading scene would.
class QuorvaleSceneTest : public FlowTest {
 protected:
  void load(int level) {
    content::register_scenes(world);
    Constants::Selected_Level = level;
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    world.load_scene("Quorvale");
    frames(2);
  }
  // The level as it plays: past its mission screen, the guards on their rounds.
  void play(int level) {
    load(level);
    world.find_object_of_type<TavrikSpawnManager>()->EnableEnemiesAndKids();
    frames(1);
  }
  engine::GameObject* hero() { return world.find_with_tag("Fireman"); }
};

// The HUD objects of "Quorvale", a hero with health and controller, two
// guards and the background music.
class HudSceneTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    hudObject = content::build_quorvale_hud(world);
    hud = hudObject->get<HudScript>();
    result = hud->levelFailComplete.get();
    hero = make("player_character");
    hero->set_tag("Fireman");
    hero->add<engine::Animator>();
    health = hero->add<HealthController>();
    health->characterType = HealthController::ObjectType::PLAYER;
    controller = hero->add<Controller3DExample>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* guard = make("Guard");
      guard->set_tag("EnemyTank");
      guards.push_back(guard);
    }
    engine::GameObject* musicObject = make("Music");
    musicObject->set_tag("BackGroundMusic");
    music = musicObject->add<engine::AudioSource>();
    music->volume = 0.2f;
    frames(2);
  }

  engine::GameObject* hudObject = nullptr;
  HudScript* hud = nullptr;
  LevelWinFail* result = nullptr;
  engine::GameObject* hero = nullptr;
  HealthController* health = nullptr;
  Controller3DExample* controller = nullptr;
  std::vector<engine::GameObject*> guards;
  engine::AudioSource* music = nullptr;
};

}  // namespace vtest
