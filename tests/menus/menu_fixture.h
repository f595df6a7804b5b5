// A fresh world with the shared statics back at their start values, every
// scene of the game registered and "Quorvale" replaced by its HUD side, so a
// level chosen in "Menu" arrives at a result screen that leads back.
#pragma once

#include <string>

#include "combat/sound_manager.h"
#include "content/scenes.h"
#include "content/scenes/quorvale_hud.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/switch_screen_script.h"
#include "menus/main_menu_manager.h"
#include "menus/orvant_level_manager.h"
#include "menus/scene_spawn_manager.h"
#include "menus/top_bar_script.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class MenuTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SwitchScreenScript::Target = "Quorvale";
    TopBarScript::Instance.reset();
    SceneSpawnManager::instance.reset();
    SoundManager::INSTANCE.reset();
    content::register_scenes(world);
    world.register_scene("Quorvale", 4, [](engine::World& w) { content::build_quorvale_hud(w); });
  }

  // Builds "Menu" and lets the screens that register late (0.5 s) do so.
  void open_menu() {
    world.load_scene("Menu");
    frames(1);
    ASSERT_EQ(world.active_scene(), "Menu");
    seconds(1);
  }

  MainMenuManager* menu() { return MainMenuManager::existing(); }
  engine::GameObject* object(const std::string& path) { return world.find(path); }
  AnimateTweenUsingPositionArray* panel(const std::string& name) {
    engine::GameObject* o = world.find("MenuCanvas/" + name);
    return o ? o->get<AnimateTweenUsingPositionArray>() : nullptr;
  }
  // Where a panel rests once its slide is over: at its shown spot or not.
  bool shown(const std::string& name) {
    AnimateTweenUsingPositionArray* p = panel(name);
    if (!p) return false;
    const engine::Vec3 at = p->transform().local_position();
    return (at - p->positionTarget[0]).length() < 1;
  }
  bool hidden(const std::string& name) {
    AnimateTweenUsingPositionArray* p = panel(name);
    if (!p) return false;
    return (p->transform().local_position() - p->positionTarget[1]).length() < 1;
  }
  bool press(const std::string& name) { return world.service<engine::UiSystem>().press(name); }
  float energy() const { return EnergyManager::EnergyValue(); }
  OrvantLevelManager* levels() { return world.find_object_of_type<OrvantLevelManager>(); }
  void finished_tutorial() { prefs().set_int("tutorialPlayer", 1); }
};

}  // namespace vtest
