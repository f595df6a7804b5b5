// A small walled yard for the guards: a 30 m floor with a baked navigation
// mesh, a wall that rays cannot pass, a minimal hero (tagged "Fireman", with
// health and the heat meter on a child) and the earlier HUD on "Hud".
//
//   z=15 +--------------------------+
//        |                          |
//        |          wall x=2        |
//        |          (z -3..3)       |
//   z=-15+--------------------------+
//      x=-15                     x=15
#pragma once

#include "tests/support/test_hero.h"

#include <vector>

#include "combat/health_controller.h"
#include "content/templates/guard.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down.h"
#include "enemies/enemy_petrol.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "level_flow/hud_script_old.h"
#include "tests/support/scene_fixture.h"

namespace vtest {

class EnemiesTest : public SceneTest {
 protected:
  static constexpr engine::Vec3 kWallCentre{2, 1.5f, 0};

  void SetUp() override {
    Constants::reset_for_tests();
    EnemyPetrol::is_reached_at_destination = false;
    // The mission has started: the level is in play.
    Constants::isGameOver = true;
    Constants::isContinuePressed = true;
    buildYard();
    buildHero({-10, 0, -10});
    hudObject = world.create("Hud");
    hudObject->set_tag(Constants::T_HUD);
    hud = hudObject->add<HudScript_old>();
    guardTemplate = content::build_guard_template(world);
    // The HUD's start closes the briefing; the mission start opens it again.
    frames(1);
    Constants::isContinuePressed = true;
  }

  void buildYard() {
    engine::GameObject* level = world.create("Yard");
    level->add<engine::NavMeshSource>();
    box(*level, "Floor", {0, -0.25f, 0}, {30, 0.5f, 30}, true);
    const float h = 1.5f;
    box(*level, "North", {0, h, 15.25f}, {31, 3, 0.5f}, false);
    box(*level, "South", {0, h, -15.25f}, {31, 3, 0.5f}, false);
    box(*level, "East", {15.25f, h, 0}, {0.5f, 3, 31}, false);
    box(*level, "West", {-15.25f, h, 0}, {0.5f, 3, 31}, false);
    wall = box(*level, "Wall", kWallCentre, {0.4f, 3, 6}, false);
    ASSERT_TRUE(world.service<engine::NavMesh>().bake(world));
  }

  engine::GameObject* box(engine::GameObject& parent, const char* name, engine::Vec3 at,
                          engine::Vec3 size, bool walkable) {
    engine::GameObject* g = world.create(name, &parent.transform());
    g->transform().set_position(at);
    g->add<engine::BoxCollider>()->size = size;
    if (!walkable) g->add<engine::NavMeshSource>(false);
    return g;
  }

  // What the hero template must carry for the guards: the tag, a solid body
  // that rays and weapon boxes meet, health, and the heat meter on a child.
  void buildHero(engine::Vec3 at) {
    TestHero h = build_test_hero(world, at);
    hero = h.object;
    heroHealth = h.health;
    meter = content::attach_heat_meter(world, *hero)->get<CoolDown>();
  }

  // A guard placed as the level builder does; `wake` switches its brain on
  // as the mission start does.
  AIController* placeGuard(engine::Vec3 at, float yaw_deg = 0, bool wake = true) {
    engine::GameObject* g =
        world.instantiate(*guardTemplate, at, engine::Quat::euler(0, yaw_deg, 0));
    guards.push_back(g);
    auto* brain = g->get<AIController>();
    if (wake) brain->set_enabled(true);
    return brain;
  }

  void putHero(engine::Vec3 at) { hero->transform().set_position(at); }

  // A chasing guard that catches the hero out of reach (he stands 12 m ahead);
  // returns once its first chase step, out of reach, has decided the catch.
  AIController* catchingGuard() {
    putHero({0, 0, 12});
    AIController* guard = placeGuard({0, 0, 0}, 0, false);
    guard->OnPlayerDetectedLevelFail = true;
    guard->isNeedToChase = true;
    guard->isAlert = true;
    guard->set_enabled(true);
    untilAwake(guard);
    // The first chase step (interval 0) decides.
    EXPECT_TRUE(until([&] { return guard->interval > 0; }, 2));
    return guard;
  }

  // Steps frames until the brain has finished waking (its ticks run).
  void untilAwake(AIController* brain) {
    ASSERT_TRUE(until([&] { return bool(brain->audio); }, 3));
  }

  engine::GameObject* hero = nullptr;
  HealthController* heroHealth = nullptr;
  CoolDown* meter = nullptr;
  engine::GameObject* hudObject = nullptr;
  HudScript_old* hud = nullptr;
  engine::GameObject* wall = nullptr;
  engine::GameObject* guardTemplate = nullptr;
  std::vector<engine::GameObject*> guards;
};

}  // namespace vtest
