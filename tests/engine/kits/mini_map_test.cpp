// The mini-map: where world points land on it and which objects it shows.
#include <gtest/gtest.h>

#include "engine/kits/mini_map.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::MiniMap;
using engine::Vec2;

class MiniMapTest : public vtest::SceneTest {
 protected:
  MiniMap& map() { return world.service<MiniMap>(); }
};

TEST_F(MiniMapTest, WorldPointsLandOnTheMapAroundItsOriginAtItsScale) {
  map().origin = {10, 5, -20};
  map().scale = 2;
  struct Case {
    engine::Vec3 world;
    Vec2 expected;
  };
  for (Case c : {Case{{10, 0, -20}, {0, 0}}, Case{{13, 99, -20}, {6, 0}},
                 Case{{10, 0, -10}, {0, 20}}, Case{{5, 0, -25}, {-10, -10}}}) {
    EXPECT_EQ(map().world_to_map(c.world), c.expected);
  }
  map().radius = 10;  // far things sit on the edge, in their direction
  Vec2 edge = map().world_to_map({10, 0, 80});
  EXPECT_NEAR(edge.x, 0, 1e-4);
  EXPECT_NEAR(edge.y, 10, 1e-4);
}

TEST_F(MiniMapTest, ItemsComeAndGo) {
  auto* guard = make("guard");
  auto* item = guard->add<engine::MiniMapItem>();
  item->icon = "enemy";
  auto* crate = make("crate");
  map().add_item(crate, "box");
  frames(1);  // the item joins when it starts
  ASSERT_EQ(map().items().size(), 2u);
  EXPECT_EQ(map().items()[0].object.get(), crate);
  EXPECT_EQ(map().items()[1].icon, "enemy");
  guard->transform().set_position({3, 0, 4});
  EXPECT_EQ(map().item_position(guard), (Vec2{3, 4}));

  item->remove_item();  // the guard died
  EXPECT_FALSE(map().has_item(guard));
  EXPECT_EQ(map().item_position(guard), std::nullopt);
  EXPECT_FALSE(map().remove_item(guard));

  world.destroy(crate);
  frames(1);
  EXPECT_TRUE(map().items().empty());
}

}  // namespace
