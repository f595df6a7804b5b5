// "ActionYard" loaded the way `vostrand play --scene ActionYard` loads it,
// with handles on the hero, his animator and the HUD's buttons.
#pragma once

#include <string>

#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "content/scenes/action_yard.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "level_flow/hud_script.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"
#include "tests/core/core_fixture.h"

namespace vtest {

// Loads the yard and keeps pointers to the hero's components, so a case can steer him by stick and
// button and read back his animator and position. SetUp only registers the scenes: a case must
// call load() before using the hero, since the pointers are null until then. Input goes through
// the driver; press() runs a frame to let it act, while stick() and release() leave that to the
// case.
class ActionYardTest : public CoreTest {
 protected:
  using Layout = content::ActionYardLayout;

  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
  }

  void load(int level = 5) {
    // Made on the first load only, so a case that loads the yard again does not get a second set.
    if (!persistent) content::create_persistent_objects(world);
    persistent = true;
    // Set ahead of load_scene so the level is in place while the scene is built.
    Constants::Selected_Level = level;
    world.load_scene(content::kActionYardSceneName);
    frames(2);
    hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
    // A failed assert leaves load() but not the case that called it, and the component pointers
    // below stay unset.
    ASSERT_NE(hero, nullptr);
    controller = hero->get<Controller3DExample>();
    receiver = hero->get<AttackAnimationEventReciever>();
    escape = hero->get<TavrikEscape>();
    anim = hero->get<engine::Animator>();
    body = hero->get<engine::Rigidbody>();
    agent = hero->get<engine::NavMeshAgent>();
    hud = world.find_object_of_type<HudScript>();
  }

  engine::InputDriver& driver() { return world.service<engine::InputDriver>(); }
  void stick(float x, float y) { driver().stick("move", {x, y}); }
  void release() { driver().release_stick("move"); }
  // A HUD button by name, shown or not.
  engine::GameObject* button(const std::string& name) const {
    engine::GameObject* canvas = world.find("HUDCanvas");
    engine::Transform* t = canvas ? canvas->transform().find(name) : nullptr;
    // Buttons sit either directly under the canvas or under its HudItems group; one found in
    // neither place gives null, which shown() reports as false.
    if (!t) t = canvas ? canvas->transform().find("HudItems/" + name) : nullptr;
    return t ? &t->game_object() : nullptr;
  }
  bool shown(const std::string& name) const {
    engine::GameObject* b = button(name);
    return b && b->active_in_hierarchy();
  }
  void press(const std::string& name) {
    driver().press_ui_button(name);
    frames(1);
  }
  // Puts the hero down at `at` with the navigation agent carrying him from there.
  void placeHero(engine::Vec3 at) {
    // The agent is off during the move and takes up again from the new spot.
    if (agent) agent->set_enabled(false);
    hero->transform().set_position(at);
    if (agent) agent->set_enabled(true);
    frames(3);  // at least one physics step sees him there
  }
  engine::Vec3 at() const { return hero->transform().position(); }
  float param(const char* name) const { return anim->get_float(name); }
  std::string state() const { return anim->current_state(0).name; }

  engine::GameObject* hero = nullptr;
  Controller3DExample* controller = nullptr;
  AttackAnimationEventReciever* receiver = nullptr;
  TavrikEscape* escape = nullptr;
  engine::Animator* anim = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  HudScript* hud = nullptr;
  bool persistent = false;
};

}  // namespace vtest
