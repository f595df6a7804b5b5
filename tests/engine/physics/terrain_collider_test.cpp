// A terrain's ground: a downward ray meets its top face anywhere over the
// terrain and misses beyond its edges.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec3;

class TerrainColliderTest : public vtest::SceneTest {};

TEST_F(TerrainColliderTest, TheGroundIsTheTopFaceFromTheCornerOn) {
  auto* g = make("Terrain");
  g->transform().set_position({-10, 2, -10});
  g->add<engine::TerrainCollider>()->fit({40, 5, 20});
  auto& physics = world.service<engine::PhysicsWorld>();
  struct Case {
    Vec3 from;
    bool hits;
  } cases[] = {{{0, 5, 0}, true},   {{29, 5, 9}, true},  {{-9, 5, -9}, true},
               {{31, 5, 0}, false}, {{0, 5, 11}, false}, {{-11, 5, 0}, false}};
  for (const Case& c : cases) {
    engine::RaycastHit hit;
    bool met = physics.raycast(c.from, Vec3::down(), 10, hit);
    EXPECT_EQ(met, c.hits) << c.from.x << "," << c.from.z;
    if (met) {
      EXPECT_NEAR(hit.point.y, 2, 1e-3f);
      EXPECT_EQ(hit.game_object(), g);
    }
  }
}

}  // namespace
