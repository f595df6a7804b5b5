// The mesh break-up: the message "Explode" hides the mesh and sends fragments flying.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kits/mesh_breaker.h"
#include "engine/render/renderer.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::MeshBreaker;

class MeshBreakerTest : public vtest::SceneTest {
 protected:
  // A barrel: a mesh and its breaker on a child of the barrel object.
  engine::GameObject* barrel() {
    // The breaker sits on the child while the tests message the parent, so "Explode" has to travel
    // down the hierarchy to reach it.
    auto* b = make("Barrel");
    b->transform().set_position({0, 1, 0});
    auto* mesh = world.create("Mesh", &b->transform());
    mesh->add<engine::MeshRenderer>();
    mesh->add<MeshBreaker>()->fragment_count = 8;
    return b;
  }
};

TEST_F(MeshBreakerTest, ExplodeByNameHidesTheMeshAndTheFragmentsFlyThenLand) {
  auto* b = barrel();
  auto* mesh = b->transform().child(0);
  auto* breaker = mesh->game_object().get<MeshBreaker>();
  b->broadcast_message("Explode");
  EXPECT_TRUE(breaker->exploded());
  EXPECT_FALSE(mesh->game_object().get<engine::MeshRenderer>()->enabled());
  ASSERT_EQ(breaker->fragments().size(), 8u);
  for (const auto& p : breaker->fragments()) {
    EXPECT_GT(p.velocity.y, 0);  // they leave upwards
    // The small margin on both speed limits allows for rounding when the length is worked out from
    // the velocity's parts.
    EXPECT_GE(p.velocity.length(), breaker->min_speed - 1e-4f);
    EXPECT_LE(p.velocity.length(), breaker->max_speed + 1e-4f);
  }
  seconds(2);
  ASSERT_EQ(breaker->fragments().size(), 8u);
  for (const auto& p : breaker->fragments()) EXPECT_LT(p.velocity.y, 0);  // falling by now
  // At 3.1 seconds in total the fragments have been removed from the list, not just stopped.
  seconds(1.1);
  EXPECT_TRUE(breaker->fragments().empty());

  b->broadcast_message("Explode");  // a second blast changes nothing
  EXPECT_TRUE(breaker->fragments().empty());
  // An exploded breaker ignores further messages until it is reset; the reset also shows the mesh
  // again, and the next blast makes a full set of eight.
  breaker->reset();
  EXPECT_TRUE(mesh->game_object().get<engine::MeshRenderer>()->enabled());
  b->broadcast_message("Explode");
  EXPECT_EQ(breaker->fragments().size(), 8u);
}

TEST(MeshBreakerRepeat, TheSameSeedBreaksTheSameWay) {
  // Each run has a world of its own, so nothing carries over between them. Positions are copied
  // out because the breaker dies with its world on return.
  auto fragments_of_a_fresh_run = [] {
    engine::World w;
    auto* g = w.create("Mummy");
    auto* breaker = g->add<MeshBreaker>();
    g->send_message("Explode");
    w.step_frames(10);
    std::vector<engine::Vec3> out;
    for (const auto& p : breaker->fragments()) out.push_back(p.position);
    return out;
  };
  auto first = fragments_of_a_fresh_run();
  // fragment_count is not set here, so twelve is the breaker's default.
  EXPECT_EQ(first.size(), 12u);
  EXPECT_EQ(first, fragments_of_a_fresh_run());
}

}  // namespace
