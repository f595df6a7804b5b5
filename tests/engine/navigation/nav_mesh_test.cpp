// Baking and querying the mesh: paths, nearest points, bad input.
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "tests/engine/navigation/l_corridor.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavPathStatus;
using engine::Vec3;
using vtest::LCorridor;

float path_length(const std::vector<Vec3>& c) {
  float len = 0;
  for (std::size_t i = 1; i < c.size(); ++i) len += engine::distance(c[i - 1], c[i]);
  return len;
}

// Every point along the path must stand on the floor, kept off the walls.
void expect_path_on_floor(const std::vector<Vec3>& corners, float margin) {
  for (std::size_t i = 1; i < corners.size(); ++i)
    for (int k = 0; k <= 20; ++k) {
      Vec3 p = engine::lerp(corners[i - 1], corners[i], k / 20.0f);
      EXPECT_TRUE(LCorridor::over_floor(p, margin))
          << "segment " << i << " leaves the floor at " << engine::to_string(p);
    }
}

// Corner for corner, to the last bit.
void expect_same_corners(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].x, want[k].x) << "corner " << k;
    EXPECT_EQ(got[k].y, want[k].y) << "corner " << k;
    EXPECT_EQ(got[k].z, want[k].z) << "corner " << k;
  }
}

class NavMeshTest : public vtest::SceneTest {
 protected:
  NavMesh& nav = world.service<NavMesh>();
};

TEST_F(NavMeshTest, PathAcrossTheLGoesRoundTheInnerCorner) {
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  EXPECT_TRUE(nav.has_mesh());

  std::vector<Vec3> corners;
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            NavPathStatus::Complete);
  ASSERT_GE(corners.size(), 3u) << "a straight line would cut across the empty quarter";
  EXPECT_NEAR(corners.front().x, LCorridor::kStart.x, 0.05f);
  EXPECT_NEAR(corners.front().z, LCorridor::kStart.z, 0.05f);
  EXPECT_NEAR(corners.back().x, LCorridor::kEnd.x, 0.05f);
  EXPECT_NEAR(corners.back().z, LCorridor::kEnd.z, 0.05f);
  // The walls and the agent radius keep it at least ~0.4 m inside the floor.
  expect_path_on_floor(corners, 0.4f);
  // It hugs the inner corner: one turn close to (16, 4), and barely longer
  // than the two straight runs round that corner.
  bool near_corner = false;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    near_corner |= engine::distance(corners[i], Vec3(16, 0, 4)) < 1.5f;
  EXPECT_TRUE(near_corner);
  float round_corner = engine::distance(LCorridor::kStart, {16, 0, 4}) +
                       engine::distance({16, 0, 4}, LCorridor::kEnd);
  EXPECT_GT(path_length(corners), round_corner - 0.5f);
  EXPECT_LT(path_length(corners), round_corner + 1.5f);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestFloorWithinReach) {
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  struct Case {
    Vec3 query;
    float reach;
    bool found;
    Vec3 expect;  // compared on x and z
  };
  const Case cases[] = {
      {{5, 0, 2}, 1, true, {5, 0, 2}},     // on the floor
      {{5, 3, 2}, 4, true, {5, 0, 2}},     // above it
      {{8, 0, 8}, 6, true, {8, 0, 3.5f}},  // in the empty quarter: the edge of the first leg
      {{8, 0, 8}, 1, false, {}},           // ...but not within 1 m
      {{60, 0, 60}, 5, false, {}},         // far away
  };
  for (const Case& c : cases) {
    Vec3 out;
    SCOPED_TRACE(engine::to_string(c.query));
    ASSERT_EQ(nav.sample_position(c.query, c.reach, out), c.found);
    if (!c.found) continue;
    EXPECT_NEAR(out.x, c.expect.x, 0.3f);
    EXPECT_NEAR(out.z, c.expect.z, 0.3f);
    EXPECT_NEAR(out.y, 0.0f, 0.25f);
  }
}

TEST_F(NavMeshTest, MeshRaysStopAtTheEdgeOfTheFloor) {
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  Vec3 hit;
  EXPECT_FALSE(nav.raycast({2, 0, 2}, {14, 0, 2}, hit)) << "straight down the first leg";
  EXPECT_NEAR(hit.x, 14.0f, 1e-3f);
  // Toward the second leg's end, across the empty quarter: stopped at the first leg's edge.
  ASSERT_TRUE(nav.raycast({2, 0, 2}, {18, 0, 18}, hit));
  EXPECT_LT(hit.z, 4.0f);
  EXPECT_GT(hit.z, 3.0f);
  EXPECT_TRUE(nav.raycast({60, 0, 60}, {2, 0, 2}, hit)) << "a ray from off the mesh goes nowhere";
}

TEST_F(NavMeshTest, UnreachableAndMissingEndsAreReportedNotInvented) {
  NavGeometry g = LCorridor::geometry();
  g.add_box({40, -0.25f, 40}, {3, 0.25f, 3}, true);  // an island nobody can walk to
  ASSERT_TRUE(nav.bake_from(g));

  std::vector<Vec3> corners;
  // The island: the path ends at the reachable point nearest to it.
  EXPECT_EQ(nav.calculate_path(LCorridor::kStart, {40, 0, 40}, corners), NavPathStatus::Partial);
  ASSERT_FALSE(corners.empty());
  EXPECT_TRUE(LCorridor::over_floor(corners.back()));
  EXPECT_GT(corners.back().z, 15.0f);
  // Nothing near the end, or nothing near the start: no path at all.
  EXPECT_EQ(nav.calculate_path(LCorridor::kStart, {200, 0, 200}, corners), NavPathStatus::Invalid);
  EXPECT_TRUE(corners.empty());
  EXPECT_EQ(nav.calculate_path({-50, 0, -50}, LCorridor::kEnd, corners), NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, GeometryWithNothingWalkableLeavesNoMeshAndSaysSo) {
  NavGeometry walls_only;
  walls_only.add_box({0, 1, 0}, {5, 1, 0.25f}, false);
  NavGeometry too_steep;
  too_steep.add_box({0, 0, 0}, {5, 0.1f, 5}, engine::Quat::euler(60, 0, 0), true);
  NavGeometry too_low;  // a floor under a slab 1 m above it: no headroom
  too_low.add_box({0, -0.25f, 0}, {5, 0.25f, 5}, true);
  too_low.add_box({0, 1.25f, 0}, {6, 0.25f, 6}, false);
  NavGeometry broken = LCorridor::geometry();  // one bad vertex, one bad index
  broken.vertices[0].x = std::nanf("");
  NavGeometry bad_index = LCorridor::geometry();
  bad_index.indices.back() = 100000;
  const NavGeometry cases[] = {NavGeometry{}, walls_only, too_steep, too_low, broken, bad_index};
  for (const NavGeometry& g : cases) {
    world.log().clear();
    ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
    EXPECT_FALSE(nav.bake_from(g));
    EXPECT_FALSE(nav.has_mesh()) << "a failed bake must not leave the old mesh behind";
    EXPECT_TRUE(logged("Navigation: the scene has no walkable geometry"));
    Vec3 out;
    std::vector<Vec3> corners;
    EXPECT_FALSE(nav.sample_position({0, 0, 0}, 10, out));
    EXPECT_EQ(nav.calculate_path({0, 0, 0}, {1, 0, 1}, corners), NavPathStatus::Invalid);
  }
}

TEST_F(NavMeshTest, RebakingTheSameGeometryReusesTheFirstBake) {
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  EXPECT_GT(nav.last_bake_ms(), 0.0);
  int polygons = nav.polygon_count();
  nav.clear();
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  EXPECT_EQ(nav.last_bake_ms(), 0.0);
  EXPECT_EQ(nav.polygon_count(), polygons);
  // Other settings are another mesh.
  nav.settings.agent_radius = 1.0f;
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  EXPECT_GT(nav.last_bake_ms(), 0.0);
  Vec3 out;
  ASSERT_TRUE(nav.sample_position({5, 0, 0.2f}, 2, out));
  EXPECT_GT(out.z, 0.9f) << "a wider agent keeps farther from the wall";
}

// The same path asked for again, among others, on an unchanged mesh: the
// very answer a mesh that never saw a query gives.
TEST_F(NavMeshTest, RepeatedPathsMatchAFreshMeshsAnswers) {
  NavGeometry g = LCorridor::geometry();
  g.add_box({40, -0.25f, 40}, {3, 0.25f, 3}, true);
  ASSERT_TRUE(nav.bake_from(g));
  const std::pair<Vec3, Vec3> queries[] = {
      {LCorridor::kStart, LCorridor::kEnd},
      {LCorridor::kEnd, LCorridor::kStart},
      {{5, 0, 2}, {8, 0, 8}},
      {LCorridor::kStart, {40, 0, 40}},
      {{5, 0, 2}, {200, 0, 200}},
      {{-50, 0, -50}, LCorridor::kEnd},
      {{18, 0, 10}, {3, 0, 3}},
      {LCorridor::kStart, {-0.0f, 0, 2}},
      {LCorridor::kStart, {0.0f, 0, 2}},
  };
  struct Answer {
    NavPathStatus status;
    std::vector<Vec3> corners;
  };
  std::vector<Answer> fresh;
  for (auto [from, to] : queries) {
    NavMesh alone(world);
    alone.bake_from(g);
    Answer a;
    a.status = alone.calculate_path(from, to, a.corners);
    fresh.push_back(a);
  }
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < std::size(queries); ++i) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", query " << i);
      std::vector<Vec3> corners{Vec3(99, 99, 99)};
      EXPECT_EQ(nav.calculate_path(queries[i].first, queries[i].second, corners), fresh[i].status);
      expect_same_corners(corners, fresh[i].corners);
    }
}

// Far more goals than fit in the kept answers, many off the mesh, asked
// in turn and in another order each round: every answer is the one the
// goal itself gets when first asked, never another goal's that took its place.
TEST_F(NavMeshTest, ManyGoalsAskedInTurnKeepTheirOwnAnswers) {
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  std::vector<Vec3> goals;
  for (int ix = -6; ix <= 26; ix += 2)
    for (int iz = -6; iz <= 26; iz += 2) goals.push_back({ix + 0.25f, 0, iz + 0.5f});
  struct Answer {
    NavPathStatus status;
    std::vector<Vec3> corners;
  };
  std::vector<Answer> first;
  {
    NavMesh once(world);
    ASSERT_TRUE(once.bake_from(LCorridor::geometry()));
    for (Vec3 goal : goals) {
      Answer a;
      a.status = once.calculate_path(LCorridor::kStart, goal, a.corners);
      first.push_back(a);
    }
  }
  int reached = 0, off_floor = 0;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    if (first[i].status == NavPathStatus::Invalid) continue;
    ++reached;
    off_floor += !LCorridor::over_floor(goals[i]);
  }
  EXPECT_GT(reached, 100);
  EXPECT_GT(off_floor, 50) << "goals beside the floor, walked to its nearest point";
  EXPECT_LT(reached, static_cast<int>(goals.size())) << "goals too far off the floor";
  for (int round = 0; round < 3; ++round)
    for (std::size_t k = 0; k < goals.size(); ++k) {
      const std::size_t i = round == 1 ? goals.size() - 1 - k : (k * 7 + round) % goals.size();
      SCOPED_TRACE(testing::Message() << "round " << round << ", goal " << i);
      std::vector<Vec3> corners;
      ASSERT_EQ(nav.calculate_path(LCorridor::kStart, goals[i], corners), first[i].status);
      expect_same_corners(corners, first[i].corners);
    }
}

// A path asked for before the mesh changed is planned afresh on the new one,
// and so is the point nearest an off-mesh goal.
TEST_F(NavMeshTest, PathsAreReplannedWhenTheMeshChanges) {
  NavGeometry open_floor;
  open_floor.add_box({10, -0.25f, 10}, {10, 0.25f, 10}, true);
  const Vec3 in_the_quarter{8, 0, 8};  // off the L, on the open floor
  std::vector<Vec3> corners;

  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            NavPathStatus::Complete);
  const std::vector<Vec3> round_the_corner = corners;
  EXPECT_GE(round_the_corner.size(), 3u);
  ASSERT_NE(nav.calculate_path(LCorridor::kStart, in_the_quarter, corners), NavPathStatus::Invalid);
  EXPECT_LT(corners.back().z, 4.0f) << "the L's nearest point to the goal is on its first leg";

  ASSERT_TRUE(nav.bake_from(open_floor));
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            NavPathStatus::Complete);
  EXPECT_EQ(corners.size(), 2u) << "nothing in the way on the open floor";
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, in_the_quarter, corners),
            NavPathStatus::Complete);
  EXPECT_NEAR(corners.back().z, in_the_quarter.z, 0.05f);

  nav.clear();
  EXPECT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            NavPathStatus::Invalid);
  EXPECT_TRUE(corners.empty());

  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  ASSERT_EQ(nav.calculate_path(LCorridor::kStart, LCorridor::kEnd, corners),
            NavPathStatus::Complete);
  expect_same_corners(corners, round_the_corner);
}

}  // namespace

// A yard of terraces, a tilted ramp, a step low enough to climb and a roof
// above part of the floor: polygons at many heights, near and far, so the
// nearest-point searches meet every case of their rule (over a polygon or
// beside it, within climb of it or not, boxes side by side and stacked).
NavGeometry terraced_yard() {
  NavGeometry g;
  g.add_box({0, -0.25f, 0}, {20, 0.25f, 20}, true);
  g.add_box({-10, 0.15f, -10}, {4, 0.15f, 4}, true);  // a step within climb
  g.add_box({10, 1.0f, -10}, {4, 1.0f, 4}, true);     // a terrace
  g.add_box({10, 3.0f, 10}, {3, 0.25f, 3}, true);     // a roof over the floor
  for (float x : {9.0f, 11.0f})
    for (float z : {8.0f, 12.0f}) g.add_box({x, 1.4f, z}, {0.3f, 1.4f, 0.3f}, false);
  g.add_box({-8, 1.0f, 10}, {5, 0.2f, 2}, engine::Quat::euler({0, 0, 12}), true);  // a ramp
  for (int i = 0; i < 5; ++i) g.add_box({-15.0f + 6 * i, 1, 0}, {0.7f, 1, 0.7f}, false);
  return g;
}

TEST_F(NavMeshTest, NearestPointsSkippingFarPolygonsAreThoseOfTheFullSearch) {
  ASSERT_TRUE(nav.bake_from(terraced_yard()));
  engine::World other;
  NavMesh& full = other.service<NavMesh>();
  full.skip_far_polygons = false;
  ASSERT_TRUE(full.bake_from(terraced_yard()));
  ASSERT_GT(nav.polygon_count(), 20);

  engine::Random rng(31);
  auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  int found = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 p{rng.range(-24.0f, 24.0f), rng.range(-2.0f, 6.0f), rng.range(-24.0f, 24.0f)};
    const float reach = rng.range(0.2f, 9.0f);
    SCOPED_TRACE(engine::to_string(p) + " within " + std::to_string(reach));
    Vec3 got, want;
    const bool got_one = nav.sample_position(p, reach, got);
    ASSERT_EQ(got_one, full.sample_position(p, reach, want));
    if (got_one) {
      ++found;
      ASSERT_TRUE(same(got, want))
          << engine::to_string(got) << " against " << engine::to_string(want);
    }
    // Paths search near both ends, the goal in a wide box.
    const Vec3 to{rng.range(-30.0f, 30.0f), rng.range(-2.0f, 8.0f), rng.range(-30.0f, 30.0f)};
    std::vector<Vec3> path, full_path;
    ASSERT_EQ(nav.calculate_path(p, to, path), full.calculate_path(p, to, full_path));
    ASSERT_EQ(path.size(), full_path.size());
    for (std::size_t k = 0; k < path.size(); ++k) ASSERT_TRUE(same(path[k], full_path[k])) << k;
  }
  EXPECT_GT(found, 1000);
  // The boxes settled most polygons without the full test.
  EXPECT_GT(nav.far_polygons_skipped(), 10000u);
  EXPECT_EQ(full.far_polygons_skipped(), 0u);
}
