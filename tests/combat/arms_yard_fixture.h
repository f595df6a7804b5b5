// The real "ArmsYard" scene, loaded through the scene table, with the hero's
// fire stick driven through the input driver and helpers that place a guard
// on the mesh or count the live copies of a pooled template.
#pragma once

#include <string>

#include "combat/air_strike_script.h"
#include "combat/fire_controller.h"
#include "combat/health_controller.h"
#include "combat/mine_item_script.h"
#include "content/scenes.h"
#include "core/constants.h"
#include "core/object_pool.h"
#include "enemies/ai_controller.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "player/controller_3d_example.h"
#include "tests/combat/combat_fixture.h"

namespace vtest {

class ArmsYardTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    AirStrikeScript::OnAirstrikeComplete.clear();
    MineItemScript::OnMineRecycled.clear();
    content::register_scenes(world);
  }
  void load(int level = 5) {
    Constants::Selected_Level = level;
    world.load_scene("ArmsYard");
    frames(2);
    hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
    ASSERT_NE(hero, nullptr);
    controller = hero->get<Controller3DExample>();
    heroGun = controller->fireController.get();
  }

  engine::InputDriver& driver() { return world.service<engine::InputDriver>(); }
  void fire(float x, float y, int n = 1) {
    driver().stick("fire", {x, y});
    frames(n);
  }
  void releaseFire(int n = 1) {
    driver().release_stick("fire");
    frames(n);
  }
  // One tap of the fire stick: the first frame of a press always shoots.
  void shoot(float x, float y) {
    fire(x, y, 1);
    releaseFire(1);
  }

  engine::GameObject* named(const char* name) { return world.find(name); }
  HealthController* health(const char* name) { return named(name)->get<HealthController>(); }
  // Moves a character as a walk would: through its agent when it has one.
  void put(engine::GameObject& g, engine::Vec3 at) {
    if (auto* agent = g.get<engine::NavMeshAgent>(); agent && agent->enabled())
      agent->warp(at);
    else
      g.transform().set_position(at);
  }
  // Every character to the yard's far corners, out of the lanes the tests use.
  void clearGuards() {
    put(*named("GuardA"), {-15, 0, -15});
    put(*named("GuardB"), {-13, 0, -15});
    put(*named("Gunner"), {15, 0, -15});
    put(*named("Worker"), {13, 0, -15});
    frames(1);
  }
  int live(const std::string& name) {
    int n = 0;
    for (engine::GameObject* g : world.root_objects())
      n += g->name() == name && g->active_in_hierarchy() && !g->is_destroying();
    return n;
  }

  engine::GameObject* hero = nullptr;
  Controller3DExample* controller = nullptr;
  FireController* heroGun = nullptr;
};

}  // namespace vtest
