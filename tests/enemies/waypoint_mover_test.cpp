// The waypoint mover: point by point (looping starts over at point 0 after
// the last, skipping it only at the first start) and along one smooth path.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/random_movement.h"
#include "modes/wave/enemy_copter_script.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Shares three points in an L shape, two legs of 4 m each, and a helper that builds a mover
// standing on the first of them.
class WaypointMover : public vtest::SceneTest {
 protected:
  RandomMovement* mover(bool loop, bool path) {
    GameObject* source = make("Points");
    for (int k = 0; k < 3; ++k) {
      // The points become children of the source in index order, which is the order the tests
      // expect them to be walked in.
      GameObject* p = world.create("Point" + std::to_string(k), &source->transform());
      p->transform().set_position(points[k]);
    }
    GameObject* m = make("Mover");
    m->transform().set_position(points[0]);
    auto* r = m->add<RandomMovement>();
    r->source = source;
    r->loop = loop;
    r->useSourceAsPath = path;
    r->time = 1;
    r->delay = 0.5f;
    return r;
  }
  const Vec3 points[3] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
};

TEST_F(WaypointMover, LoopingThroughThreePointsVisitsOneTwoThenStartsOverAtZero) {
  RandomMovement* r = mover(true, false);
  std::vector<int> visits;
  int last = 0;  // it starts on point 0
  until(
      [&] {
        // Runs on every frame. Leaving out the last point visited records each stop once, even
        // though the mover rests there for several frames.
        for (int k = 0; k < 3; ++k)
          if (k != last && engine::distance(r->transform().position(), points[k]) < 0.01f) {
            visits.push_back(k);
            last = k;
          }
        return visits.size() >= 5;
      },
      20);
  // Point 0 is missing at the front, because the mover starts there, and appears only after point
  // 2, when the loop starts over.
  EXPECT_EQ(visits, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST_F(WaypointMover, PathMirrorsTheObjectForItsFirstHalf) {
  RandomMovement* r = mover(false, true);
  frames(1);
  ASSERT_TRUE(r->isOnPath);
  EXPECT_EQ(r->pathSize, 3);
  int mirrored = 0, plain = 0;
  until(
      [&] {
        const float p = r->currentPathPercentage;
        const float sx = r->transform().local_scale().x;
        if (p <= 0.5f) {
          EXPECT_EQ(sx, -1) << p;
          ++mirrored;
        } else if (p <= 1) {
          EXPECT_EQ(sx, 1) << p;
          ++plain;
        }
        return p > 1;
      },
      3);
  // The scale checks sit inside the polled condition and would pass unnoticed if they never ran.
  // More than 20 samples a half proves that both halves were seen.
  EXPECT_GT(mirrored, 20);
  EXPECT_GT(plain, 20);
  EXPECT_LT(engine::distance(r->transform().position(), points[2]), 0.2f) << "at the path's end";
}

}  // namespace

namespace {

TEST_F(WaypointMover, AWalkThatEndsSendsTheHelicopterCirclingItsTarget) {
  RandomMovement* r = mover(false, false);
  GameObject* heli = make("Copter");
  // Ten metres from the vertical axis through the origin, which gives the radius of 10 checked
  // below.
  heli->transform().set_position({10, 5, 0});
  auto* copter = heli->add<EnemyCopterScript>();
  copter->myData.moveSpeed = 90;
  copter->target = make("Gunner");
  r->copter = heli;
  seconds(1);
  EXPECT_EQ(heli->transform().position(), Vec3(10, 5, 0)) << "still while the walk goes on";
  ASSERT_TRUE(until([&] { return heli->transform().position() != Vec3(10, 5, 0); }, 10));
  seconds(1);  // a quarter turn more
  const Vec3 at = heli->transform().position();
  EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), 10, 1e-3f) << "the same distance round";
  EXPECT_NEAR(at.y, 5, 1e-4f);
  seconds(1);
  // A quarter turn on a circle of radius 10 moves the helicopter along a chord of 10 times the
  // square root of 2, about 14.14 m.
  EXPECT_NEAR(engine::distance(heli->transform().position(), at), 10 * std::sqrt(2.0f), 0.05f)
      << "90 degrees a second";
}

}  // namespace
