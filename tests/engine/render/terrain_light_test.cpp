// The terrain's splat map read by cell, and the light's brightness that
// never goes below 0.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/terrain.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec3;

class TerrainTest : public vtest::SceneTest {
 protected:
  engine::Terrain* make_terrain(Vec3 corner) {
    auto* g = make("Terrain");
    g->transform().set_position(corner);
    auto* t = g->add<engine::Terrain>();
    t->data = std::make_shared<engine::TerrainData>(
        Vec3(100, 10, 50), 4, 2,
        std::vector<engine::TextureRef>{engine::make_texture("Grass"),
                                        engine::make_texture("Gravel")});
    return t;
  }
};

TEST_F(TerrainTest, PointsFallInTruncatedCellsAndTheFarEdgeInTheLast) {
  engine::Terrain* t = make_terrain({10, 0, -20});
  struct Case {
    Vec3 point;
    int x, y;
  } cases[] = {
      {{10, 0, -20}, 0, 0},      // the corner
      {{34.9f, 0, 4.9f}, 0, 0},  // just short of the first cell's far side
      {{35, 0, 5}, 1, 1},        // a quarter across, half along
      {{110, 0, 30}, 3, 1},      // the far edge itself: the last cell
      {{500, 0, 500}, 3, 1},     // beyond the terrain
      {{-500, 0, -500}, 0, 0},   // before it
  };
  for (const Case& c : cases) {
    auto [x, y] = t->alphamap_cell(c.point);
    EXPECT_EQ(x, c.x) << c.point.x << "," << c.point.z;
    EXPECT_EQ(y, c.y) << c.point.x << "," << c.point.z;
  }
}

TEST_F(TerrainTest, WeightsAreKeptPerCellAndLayer) {
  engine::Terrain* t = make_terrain({});
  t->data->fill({0.7f, 0.3f});
  t->data->set_weight(2, 1, 1, 0.9f);
  EXPECT_FLOAT_EQ(t->data->weight(0, 0, 0), 0.7f);
  EXPECT_FLOAT_EQ(t->data->weight(3, 1, 1), 0.3f);
  EXPECT_FLOAT_EQ(t->data->weight(2, 1, 1), 0.9f);
  EXPECT_FLOAT_EQ(t->data->weight(2, 1, 0), 0.7f);
  EXPECT_EQ(t->data->weights(2, 1), (std::vector<float>{0.7f, 0.9f}));
  EXPECT_FLOAT_EQ(t->data->weight(0, 0, 5), 0);  // no such layer
  EXPECT_EQ(t->data->layers()[1]->name, "Gravel");
}

TEST(LightIntensityTest, LoweringPastZeroStopsAtExactlyZero) {
  engine::LightIntensity i = 2;
  int steps = 0;
  while (i != 0.0f && steps < 10) {
    i -= 0.4f;
    ++steps;
  }
  // Five steps of 0.4 from 2 leave a float crumb; the sixth lands on 0, not -0.4.
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(static_cast<float>(i), 0.0f);
  i = -3;
  EXPECT_EQ(static_cast<float>(i), 0.0f);
  i += 0.4f;
  EXPECT_FLOAT_EQ(i, 0.4f);
}

}  // namespace
