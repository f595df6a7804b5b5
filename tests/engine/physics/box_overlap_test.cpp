#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/shape_geometry.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Quat;
using engine::Vec3;
using engine::detail::ShapeDesc;
using engine::detail::ShapeKind;
using vtest::ContactRecorder;

// --- turned volumes through the trigger pass -----------------------------------

// A 2 m sight volume turned 45 degrees: its box in world axes reaches 1.41 m
// out, so shapes off its faces but inside that box must not be reported.
struct TurnedCase {
  const char* name;
  bool capsule;  // else a 1 m box
  Vec3 at;       // the other shape's middle (a capsule's feet sit 0.9 m lower)
  bool enters;
};

class TurnedVolume : public vtest::PhysicsTest, public ::testing::WithParamInterface<TurnedCase> {};

TEST_P(TurnedVolume, ReportsOnlyShapesThatReachItsFaces) {
  const TurnedCase& c = GetParam();
  engine::GameObject* volume = box("Volume", {0, 1, 0}, {2, 2, 2}, true);
  volume->transform().set_rotation(Quat::euler(0, 45, 0));
  auto* log = volume->add<ContactRecorder>();
  if (c.capsule)
    capsule("Other", c.at - Vec3(0, 0.9f, 0));
  else
    box("Other", c.at, {1, 1, 1});
  steps(3);
  EXPECT_EQ(log->count("enter:Other"), c.enters ? 1 : 0) << c.name;
  EXPECT_EQ(log->count("stay:Other"), c.enters ? 2 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedVolume,
    ::testing::Values(
        // A box's corner 0.13 m off the turned face, well inside its world box.
        TurnedCase{"box_off_face", false, {1.3f, 1, 1.3f}, false},
        TurnedCase{"box_corner_in", false, {1.1f, 1, 1.1f}, true},
        TurnedCase{"box_on_corner", false, {1.7f, 1, 0}, true},
        // A 0.4 m capsule 0.16 m off the face, and one 0.13 m into it.
        TurnedCase{"capsule_off_face", true, {1.1f, 1, 1.1f}, false},
        TurnedCase{"capsule_in", true, {0.9f, 1, 0.9f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the plain answers against a sampled surface -----------------------------------

ShapeDesc box_shape(Vec3 at, Quat turn, Vec3 half) {
  ShapeDesc d;
  d.kind = ShapeKind::Box;
  d.position = at;
  d.rotation = turn;
  d.half = half;
  d.size = half * 2.0f;
  return d;
}

ShapeDesc capsule_shape(Vec3 at, Quat turn, float radius, float half_segment) {
  ShapeDesc d;
  d.kind = ShapeKind::Capsule;
  d.position = at;
  d.rotation = turn;
  d.world_radius = d.radius = radius;
  d.half_segment = half_segment;
  d.height = 2 * (half_segment + radius);
  return d;
}

// The nearest distance from the other shape to a grid of points on the
// box's faces, `step` apart (0 when a point lies inside the other shape).
template <class Distance>
float sampled_distance(const ShapeDesc& box, float step, Distance&& to_other) {
  float best = 1e30f;
  const float h[3] = {box.half.x, box.half.y, box.half.z};
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    int nu = std::max(1, static_cast<int>(std::ceil(2 * h[u] / step)));
    int nv = std::max(1, static_cast<int>(std::ceil(2 * h[v] / step)));
    for (float side : {-1.0f, 1.0f})
      for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) {
          float l[3];
          l[axis] = side * h[axis];
          l[u] = -h[u] + 2 * h[u] * static_cast<float>(i) / static_cast<float>(nu);
          l[v] = -h[v] + 2 * h[v] * static_cast<float>(j) / static_cast<float>(nv);
          Vec3 p = box.position + box.rotation * Vec3(l[0], l[1], l[2]);
          best = std::min(best, to_other(p));
        }
  }
  return best;
}

Quat random_turn(engine::Random& rng, bool upright) {
  if (upright) return Quat::euler(0, rng.range(0.0f, 360.0f), 0);
  return Quat::euler(rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f));
}

Vec3 random_offset(engine::Random& rng, float far) {
  Vec3 dir{rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)};
  if (dir.sqr_length() < 1e-4f) dir = Vec3::right();
  return dir.normalized() * rng.range(0.0f, far);
}

constexpr float kStep = 0.03f;
constexpr int kCases = 300;

TEST(BoxOverlap, BoxesSettledWithoutTheGeneralTestAgreeWithTheirSurfaces) {
  engine::Random rng(7);
  int settled = 0;
  for (int n = 0; n < kCases; ++n) {
    // A third share their up axis and often their heading, as walking guards do.
    bool upright = n % 3 == 0;
    auto half = [&] {
      return Vec3(rng.range(0.1f, 0.7f), rng.range(0.1f, 0.7f), rng.range(0.1f, 0.7f));
    };
    ShapeDesc a = box_shape({}, random_turn(rng, upright), half());
    Quat turn_b = upright && n % 2 == 0 ? a.rotation : random_turn(rng, upright);
    ShapeDesc b = box_shape(random_offset(rng, 2.2f), turn_b, half());
    bool exact = false;
    bool hit = engine::detail::overlaps(a, b, &exact);
    if (!exact) continue;
    ++settled;
    float d = sampled_distance(
        a, kStep, [&](Vec3 p) { return (engine::detail::closest_point(b, p) - p).length(); });
    bool nested = engine::detail::contains(a, b.position);
    if (hit)
      EXPECT_TRUE(d <= kStep || nested) << "case " << n << " reported overlapping, apart by " << d;
    else
      EXPECT_TRUE(d > 0 && !nested) << "case " << n << " reported apart, but they meet";
  }
  // Only pairs within a few centimetres of touching are left to the general test.
  EXPECT_GT(settled, kCases * 8 / 10);
}

TEST(BoxOverlap, CapsulesSettledWithoutTheGeneralTestAgreeWithTheBoxSurface) {
  engine::Random rng(11);
  int settled = 0;
  for (int n = 0; n < kCases; ++n) {
    bool upright = n % 3 == 0;
    Vec3 half{rng.range(0.1f, 0.8f), rng.range(0.1f, 0.8f), rng.range(0.1f, 0.8f)};
    ShapeDesc box = box_shape({}, random_turn(rng, upright), half);
    ShapeDesc cap = capsule_shape(random_offset(rng, 2.2f), random_turn(rng, upright),
                                  rng.range(0.05f, 0.5f), rng.range(0.0f, 0.9f));
    // Either order reaches the same test.
    bool exact = false, exact_swapped = false;
    bool hit = engine::detail::overlaps(box, cap, &exact);
    EXPECT_EQ(engine::detail::overlaps(cap, box, &exact_swapped), hit);
    EXPECT_EQ(exact_swapped, exact);
    if (!exact) continue;
    ++settled;
    Vec3 p0, p1;
    engine::detail::segment(cap, p0, p1);
    float d = sampled_distance(box, kStep, [&](Vec3 p) {
      return (engine::detail::closest_on_segment(p0, p1, p) - p).length();
    });
    bool nested = engine::detail::contains(box, cap.position);
    float r = cap.world_radius;
    if (hit)
      EXPECT_TRUE(d <= r + kStep || nested) << "case " << n << " reported overlapping";
    else
      EXPECT_TRUE(d > r && !nested) << "case " << n << " reported apart, but they meet";
  }
  EXPECT_GT(settled, kCases * 8 / 10);
}

// A trap on a floor slab shares the slab's axes: their edges are truly
// parallel, so no axis is left out and the answer is plain however large the
// slab. Only a slab turned a hair off, whose skipped edge axes could hide a
// gap across its size, leaves a shallow contact to the general test.
TEST(BoxOverlap, ABoxSharingALargeSlabsAxesIsSettledWithoutTheGeneralTest) {
  struct Case {
    float slab;    // side of the slab, metres
    float sunk;    // how far the 1 m box sits into the slab's top
    float tilt;    // the slab's turn about x, degrees
    bool settled;  // decided here
    bool hit;
  };
  const Case cases[] = {
      {10, 0.1f, 0, true, true},   {80, 0.1f, 0, true, true},        {400, 0.1f, 0, true, true},
      {10, -0.5f, 0, true, false}, {400, 0.1f, 0.03f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "slab " << c.slab << ", sunk " << c.sunk << ", tilt " << c.tilt);
    ShapeDesc slab =
        box_shape({0, -0.25f, 0}, Quat::euler(c.tilt, 0, 0), {c.slab / 2, 0.25f, c.slab / 2});
    ShapeDesc trap = box_shape({0, 0.5f - c.sunk, 0}, Quat(), {0.5f, 0.5f, 0.5f});
    bool exact = false;
    const bool hit = engine::detail::overlaps(trap, slab, &exact);
    EXPECT_EQ(exact, c.settled);
    if (exact) {
      EXPECT_EQ(hit, c.hit);
    }
  }
}

}  // namespace
