#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/general_overlap.h"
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
// slab. A slab turned a hair off, whose skipped edge axes could hide a gap
// across its size, is settled by the distance of the two cores.
TEST(BoxOverlap, ABoxSharingALargeSlabsAxesIsSettledWithoutTheGeneralTest) {
  struct Case {
    float slab;    // side of the slab, metres
    float sunk;    // how far the 1 m box sits into the slab's top
    float tilt;    // the slab's turn about x, degrees
    bool settled;  // decided here
    bool hit;
  };
  const Case cases[] = {
      {10, 0.1f, 0, true, true},   {80, 0.1f, 0, true, true},      {400, 0.1f, 0, true, true},
      {10, -0.5f, 0, true, false}, {400, 0.1f, 0.03f, true, true},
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

// --- the answers near contact against the general test itself -------------------

// Pairs as the game meets them, from touching to just beyond the general
// test's reach: boxes resting on a floor slab (guards lean by a hair), sight
// volumes side by side, crossed edges, and a guard's capsule by a volume.
// Where a pair is settled here it must be the general test's answer; the
// ones left to it lie where that test's answer hangs on its search.
struct NearCase {
  const char* name;
  ShapeDesc a, b;
  bool settled;
};

// A guard's 2 x 3 x 6 m sight volume, leaning as a walking guard does.
ShapeDesc sight(Vec3 at, float heading, float lean = 0.2f) {
  return box_shape(at, Quat::euler(lean, heading, lean * 0.5f), {1, 1.5f, 3});
}

ShapeDesc slab(float side) {
  return box_shape({0, -0.25f, 0}, Quat(), {side / 2, 0.25f, side / 2});
}

std::vector<NearCase> near_cases() {
  const Vec3 volume{1, 1.5f, 3};
  // Two upright sight volumes side by side, `gap` apart (their margins are
  // 0.04 m each, the breaking distance 0.07 m).
  auto faces = [&](float gap) {
    return std::make_pair(box_shape({}, Quat(), volume),
                          box_shape({2 + gap, 0.2f, 1}, Quat(), volume));
  };
  // Two sight volumes turned so that an edge of each crosses the other's, `gap` apart.
  auto edges = [&](float gap) {
    const float reach = std::sqrt(0.5f);  // a turned 1 by 1 m section: its half diagonal
    const Vec3 post{0.5f, 1.5f, 0.5f}, beam{0.5f, 0.5f, 3};
    return std::make_pair(box_shape({}, Quat::euler(0, 45, 0), post),
                          box_shape({2 * reach + gap, 0, 0}, Quat::euler(0, 0, 45), beam));
  };
  // Two upright sight volumes corner to corner, `gap` apart along x and z.
  auto corners = [&](float gap) {
    return std::make_pair(box_shape({}, Quat(), volume),
                          box_shape({2 + gap, 0, 6 + gap}, Quat(), volume));
  };
  // A guard's capsule beside a sight volume's side, `gap` off its face.
  auto guard = [&](float gap) {
    return std::make_pair(box_shape({0, 1.5f, 0}, Quat(), volume),
                          capsule_shape({1 + 0.4f + gap, 1, 0.5f}, Quat(), 0.4f, 0.5f));
  };
  std::vector<NearCase> cases;
  auto add = [&](const char* name, std::pair<ShapeDesc, ShapeDesc> p, bool settled) {
    cases.push_back({name, p.first, p.second, settled});
  };
  add("faces_through", faces(-0.05f), true);
  add("faces_touching", faces(0), true);
  add("faces_within_breaking", faces(0.06f), true);
  add("faces_where_the_search_decides", faces(0.075f), false);
  // Crossed edges are rounded by both margins: when the boxes touch, their
  // cores lie 1.41 times the margins apart, so a pair a centimetre apart is
  // already left to the search.
  add("edges_crossed", edges(-0.05f), true);
  add("edges_just_crossed", edges(-0.02f), true);
  add("edges_a_centimetre_apart", edges(0.01f), false);
  add("edges_where_the_search_decides", edges(0.05f), false);
  add("corners_touching", corners(0.01f), true);
  add("corners_where_the_search_decides", corners(0.05f), false);
  add("capsule_in", guard(-0.02f), true);
  add("capsule_touching", guard(0), true);
  add("capsule_within_breaking", guard(0.02f), true);
  add("capsule_where_the_search_decides", guard(0.06f), false);
  cases.push_back({"sight_on_floor", sight({3, 1.5f, -7}, 30), slab(80), true});
  cases.push_back({"sight_sunk_in_floor", sight({3, 1.45f, -7}, 75), slab(80), true});
  cases.push_back({"sight_above_floor", sight({3, 1.7f, -7}, 75), slab(80), true});
  cases.push_back({"sights_crossing", sight({0, 1.5f, 0}, 10), sight({5, 1.5f, 2}, 50), true});
  return cases;
}

TEST(BoxOverlap, PairsNearContactAreTheGeneralTestsAnswer) {
  engine::detail::GeneralOverlap general;
  for (const NearCase& c : near_cases()) {
    SCOPED_TRACE(c.name);
    const bool reference = general(c.a, c.b);
    for (bool swapped : {false, true}) {
      bool exact = false;
      const bool hit = swapped ? engine::detail::overlaps(c.b, c.a, &exact)
                               : engine::detail::overlaps(c.a, c.b, &exact);
      EXPECT_EQ(exact, c.settled) << (swapped ? "swapped" : "");
      if (exact) {
        EXPECT_EQ(hit, reference) << (swapped ? "swapped" : "");
      }
    }
  }
}

// Turned boxes and capsules at random, where the plain test leaves them near
// contact: every pair settled near contact is what the general test decides.
TEST(BoxOverlap, PairsSettledNearContactAgreeWithTheGeneralTest) {
  engine::detail::GeneralOverlap general;
  engine::Random rng(23);
  constexpr int kPairs = 4000;
  int near = 0, settled = 0, met = 0;
  for (int n = 0; n < kPairs; ++n) {
    const bool upright = n % 3 == 0;
    auto half = [&] {
      return Vec3(rng.range(0.05f, 1.5f), rng.range(0.05f, 1.5f), rng.range(0.05f, 3.0f));
    };
    ShapeDesc a = n % 5 == 0 ? slab(rng.range(10.0f, 80.0f))
                             : box_shape({}, random_turn(rng, upright), half());
    ShapeDesc b = n % 2 == 0 ? box_shape({}, random_turn(rng, upright), half())
                             : capsule_shape({}, random_turn(rng, upright), rng.range(0.05f, 0.5f),
                                             rng.range(0.0f, 0.9f));
    // Slide b in along a random line to where the plain test stops calling
    // the pair apart, then a little further in.
    Vec3 dir = random_offset(rng, 1).normalized();
    if (n % 5 == 0) dir = Vec3(dir.x * 0.2f, 1, dir.z * 0.2f).normalized();
    float lo = 0, hi = 40;
    for (int i = 0; i < 40; ++i) {
      const float mid = (lo + hi) / 2;
      b.position = dir * mid;
      (engine::detail::plain_overlap(a, b) == 0 ? hi : lo) = mid;
    }
    b.position = dir * (lo - rng.range(0.0f, 0.1f));
    if (engine::detail::plain_overlap(a, b) != -1) continue;
    ++near;
    const int answer = engine::detail::near_overlap(a, b);
    if (answer < 0) continue;
    ++settled;
    met += answer;
    ASSERT_EQ(answer == 1, general(a, b)) << "pair " << n;
  }
  // Most pairs left near contact are settled there, meeting and apart both.
  EXPECT_GT(near, kPairs / 2);
  EXPECT_GT(settled, near / 2);
  EXPECT_GT(met, settled / 10);
  EXPECT_GT(settled - met, settled / 20);
}

}  // namespace
