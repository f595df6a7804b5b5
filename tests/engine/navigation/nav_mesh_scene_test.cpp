// Baking from the colliders a scene marks, as scene builders do.
#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/navigation/l_corridor.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::BoxCollider;
using engine::NavMesh;
using engine::Vec3;
using vtest::LCorridor;

engine::GameObject* box(engine::World& w, engine::GameObject* parent, Vec3 center, Vec3 half,
                        engine::Quat rotation = engine::Quat::identity()) {
  engine::GameObject* g = w.create("Box", &parent->transform());
  g->transform().set_position(center);
  g->transform().set_rotation(rotation);
  g->add<BoxCollider>()->size = half * 2.0f;
  return g;
}

// The L corridor from box colliders: the floors under a walkable level root,
// the walls under a source of their own that is not walkable. The first leg's
// floor is one box turned a quarter round, so its faces come in another order.
void build_l(engine::World& w) {
  engine::GameObject* level = w.create("Level");
  level->add<engine::NavMeshSource>();
  box(w, level, {10, -0.25f, 2}, {2, 0.25f, 10}, engine::Quat::euler(0, 90, 0));
  box(w, level, {18, -0.25f, 12}, {2, 0.25f, 8});
  engine::GameObject* walls = w.create("Walls", &level->transform());
  walls->add<engine::NavMeshSource>(false);
  const float h = 1.5f, t = 0.25f;
  box(w, walls, {10, h, -t}, {10 + 2 * t, h, t});
  box(w, walls, {8, h, 4 + t}, {8, h, t});
  box(w, walls, {-t, h, 2}, {t, h, 2});
  box(w, walls, {20 + t, h, 10}, {t, h, 10 + 2 * t});
  box(w, walls, {16 - t, h, 12}, {t, h, 8});
  box(w, walls, {18, h, 20 + t}, {2, h, t});
}

class SceneBakeTest : public vtest::SceneTest {
 protected:
  NavMesh& nav = world.service<NavMesh>();
};

TEST_F(SceneBakeTest, MarkedCollidersBakeIntoTheCorridor) {
  build_l(world);
  ASSERT_TRUE(nav.bake(world));
  std::vector<Vec3> corners;
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            engine::NavPathStatus::Complete);
  ASSERT_GE(corners.size(), 3u);
  for (const Vec3& c : corners) EXPECT_TRUE(LCorridor::over_floor(c, 0.4f)) << engine::to_string(c);
  Vec3 out;
  // The walls are not floor: the nearest point to a wall top is down on the corridor.
  ASSERT_TRUE(nav.sample_position({8, 3, 4.25f}, 4, out));
  EXPECT_LT(out.y, 0.3f);
}

TEST_F(SceneBakeTest, OnlyEnabledSolidStaticMarkedCollidersCount) {
  build_l(world);
  engine::GameObject* level = world.find("Level");
  auto blocker = [&](Vec3 at) {  // a crate across the first leg, under the level root
    engine::GameObject* g = box(world, level, at, {0.5f, 1, 3});
    g->add<engine::NavMeshSource>(false);
    return g;
  };
  blocker({4, 1, 2})->get<BoxCollider>()->is_trigger = true;
  blocker({7, 1, 2})->get<BoxCollider>()->set_enabled(false);
  blocker({10, 1, 2})->add<engine::Rigidbody>();
  blocker({13, 1, 2})->get<engine::NavMeshSource>()->set_enabled(false);
  box(world, world.create("Loose"), {18, 1, 8}, {2, 1, 0.5f});  // under no source at all
  ASSERT_TRUE(nav.bake(world));
  std::vector<Vec3> corners;
  EXPECT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            engine::NavPathStatus::Complete)
      << "an ignored crate cut the corridor";
  Vec3 out;
  // Nothing of them was baked: the floor runs on under each.
  for (float x : {4.0f, 7.0f, 10.0f, 13.0f}) {
    ASSERT_TRUE(nav.sample_position({x, 0, 2}, 0.5f, out)) << x;
    EXPECT_LT(out.y, 0.3f);
  }
  // A solid crate does cut it.
  blocker({5, 1, 2});
  ASSERT_TRUE(nav.bake(world));
  EXPECT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            engine::NavPathStatus::Partial);
}

TEST_F(SceneBakeTest, ReloadingASceneReusesItsBakeAndAgentsWalkIt) {
  int builds = 0;
  world.register_scene("Corridor", 0, [&](engine::World& w) {
    ++builds;
    build_l(w);
    w.service<NavMesh>().bake(w);
    engine::GameObject* g = w.create("Guard");
    g->transform().set_position(LCorridor::kStart);
    g->add<engine::NavMeshAgent>();
  });
  world.load_scene("Corridor");
  frames(1);
  ASSERT_EQ(builds, 1);
  EXPECT_GT(nav.last_bake_ms(), 0.0);
  auto* agent = world.find("Guard")->get<engine::NavMeshAgent>();
  ASSERT_TRUE(agent->set_destination(LCorridor::kEnd));
  ASSERT_TRUE(until([&] { return agent->remaining_distance() < 0.05f; }, 20));

  world.load_scene("Corridor");
  frames(1);
  ASSERT_EQ(builds, 2);
  EXPECT_EQ(nav.last_bake_ms(), 0.0) << "the level was baked again";
  agent = world.find("Guard")->get<engine::NavMeshAgent>();
  EXPECT_TRUE(agent->is_on_nav_mesh());
  EXPECT_NEAR(agent->next_position().x, LCorridor::kStart.x, 1e-3f);
  ASSERT_TRUE(agent->set_destination(LCorridor::kEnd));
  EXPECT_TRUE(until([&] { return agent->remaining_distance() < 0.05f; }, 20));
}

}  // namespace
