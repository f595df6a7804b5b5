// "TankLevel" built as the game builds it, on a fresh in-memory save with the
// shared statics at their start values, and hands that touch the screen.
#pragma once

#include <string>
#include <vector>

#include "app/play.h"
#include "combat/health_controller.h"
#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "core/preference_manager.h"
#include "engine/input/input_driver.h"
#include "engine/input/touch_stick.h"
#include "engine/physics/wheel_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics.h"
#include "modes/tank/camera_intro_animation_controller.h"
#include "modes/tank/morlun_level_controller.h"
#include "modes/tank/ship_controller.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class TankLevelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app::reset_game_statics();
    world.service<engine::Prefs>().use_memory();
    content::register_scenes(world);
    content::create_persistent_objects(world);
  }
  // Loads the level with the save and the run state the case sets first.
  void load() {
    world.load_scene("TankLevel");
    frames(3);  // switched at the end of the first, started and counted in the next
  }
  // Loads it and waits out the intro flight.
  void load_and_fly_in() {
    load();
    auto* intro = world.find_object_of_type<CameraIntroAnimationController>();
    ASSERT_TRUE(intro);
    ASSERT_TRUE(until([&] { return !intro->isFlying(); }, 30));
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  ShipController* ship() {
    for (engine::GameObject* g : world.find_all_with_tag("PlayerTank"))
      if (auto* s = g->get<ShipController>()) return s;
    return nullptr;
  }
  MorlunLevelController* level() { return world.find_object_of_type<MorlunLevelController>(); }
  std::vector<std::string> design() {
    return world.service<engine::AnalyticsRecorder>().design_texts();
  }
  int count(const std::string& text) {
    int n = 0;
    for (const auto& t : design()) n += t == text;
    return n;
  }
  int count_prefix(const std::string& prefix) {
    int n = 0;
    for (const auto& t : design()) n += t.rfind(prefix, 0) == 0;
    return n;
  }
  // Kills a unit as a rocket would: through its health component.
  void kill(const std::string& name) {
    engine::GameObject* g = world.find(name);
    ASSERT_TRUE(g) << name;
    g->get<HealthController>()->getHitWithDamage(1000, 0, 0);
    frames(1);
  }
  // Runs exactly `n` physics steps (whole frames until the count is reached).
  void steps(int n) {
    std::uint64_t until_step = world.time().fixed_step_count() + n;
    while (world.time().fixed_step_count() < until_step) world.step();
  }
  float rpm_left_middle() { return ship()->leftMiddle->rpm(); }
};

}  // namespace vtest
