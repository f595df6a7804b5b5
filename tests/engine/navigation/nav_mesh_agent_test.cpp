// Agents walking real scenes, stepped frame by frame.
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "tests/engine/navigation/l_corridor.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vec3;
using vtest::LCorridor;

float flat_distance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

float corner_length(const std::vector<Vec3>& c) {
  float len = 0;
  for (std::size_t i = 1; i < c.size(); ++i) len += engine::distance(c[i - 1], c[i]);
  return len;
}

class AgentTest : public vtest::SceneTest {
 protected:
  void SetUp() override { ASSERT_TRUE(nav.bake_from(LCorridor::geometry())); }

  NavMeshAgent* spawn(const char* name, Vec3 at) {
    engine::GameObject* g = make(name);
    g->transform().set_position(at);
    return g->add<NavMeshAgent>();
  }
  // Runs frames until `a` has arrived (or the time is up); true when it did.
  bool walk(NavMeshAgent* a, double max_s = 30) {
    return until([&] { return a->remaining_distance() <= a->stopping_distance; }, max_s);
  }

  NavMesh& nav = world.service<NavMesh>();
};

TEST_F(AgentTest, CrossesTheLFacingAheadWithItsRemainingDistanceShrinking) {
  NavMeshAgent* a = spawn("Guard", LCorridor::kStart);
  a->stopping_distance = 0.5f;
  ASSERT_TRUE(a->set_destination(LCorridor::kEnd));

  // Valid at once, in the frame the destination was set: the whole path length.
  ASSERT_TRUE(a->has_path());
  EXPECT_FALSE(a->path_pending());
  const std::vector<Vec3> corners = a->path_corners();
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(a->remaining_distance(), corner_length(corners), 1e-3f);
  EXPECT_GT(a->remaining_distance(), 28.0f);
  bool turns_at_corner = false;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    turns_at_corner |= flat_distance(corners[i], {16, 0, 4}) < 1.0f;
  EXPECT_TRUE(turns_at_corner);

  float last = a->remaining_distance();
  int frames_facing_away = 0, frames_moving = 0;
  bool arrived = until(
      [&] {
        float now = a->remaining_distance();
        EXPECT_LE(now, last + 1e-4f) << "remaining distance grew at t=" << world.time().time();
        last = now;
        Vec3 v = a->velocity();
        v.y = 0;
        if (v.length() > 1.0f) {
          ++frames_moving;
          if (engine::dot(a->transform().forward(), v.normalized()) < 0.9f) ++frames_facing_away;
        }
        EXPECT_TRUE(LCorridor::over_floor(a->transform().position(), 0.3f))
            << engine::to_string(a->transform().position());
        return now <= a->stopping_distance;
      },
      20);
  ASSERT_TRUE(arrived);
  EXPECT_LE(flat_distance(a->transform().position(), LCorridor::kEnd), 0.5f + 0.05f);
  EXPECT_GT(frames_moving, 200);
  // Turning at 120 degrees a second takes a moment at the start and at the corner.
  EXPECT_LT(frames_facing_away, frames_moving / 10);
  // At rest at its stopping distance, still holding its path.
  seconds(1);
  EXPECT_LT(a->velocity().length(), 0.01f);
  EXPECT_TRUE(a->has_path());
  EXPECT_NEAR(a->transform().forward().z, 1.0f, 0.05f);
}

TEST_F(AgentTest, ObjectStandsBaseOffsetAboveTheMeshAndTimeScaleZeroHoldsIt) {
  NavMeshAgent* a = spawn("Ghost", {2, 1.5f, 2});
  a->base_offset = 1.5f;
  frames(1);
  EXPECT_NEAR(a->transform().position().y - a->next_position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(a->next_position().y, 0.0f, 0.15f);

  ASSERT_TRUE(a->set_destination({12, 0, 2}));
  seconds(1);
  Vec3 held = a->transform().position();
  world.time().set_time_scale(0);
  seconds(1);
  EXPECT_EQ(a->transform().position(), held);
  world.time().set_time_scale(1);
  ASSERT_TRUE(walk(a));
  EXPECT_NEAR(a->transform().position().y - a->next_position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(a->transform().position().x, 12.0f, 0.05f);
}

TEST_F(AgentTest, WarpPlacesExactlyAndDropsThePath) {
  NavMeshAgent* a = spawn("Guard", LCorridor::kStart);
  ASSERT_TRUE(a->set_destination(LCorridor::kEnd));
  seconds(0.5);
  ASSERT_TRUE(a->warp({18, 0, 10}));
  EXPECT_FALSE(a->has_path());
  EXPECT_EQ(a->velocity(), Vec3::zero());
  Vec3 p = a->transform().position();
  EXPECT_FLOAT_EQ(p.x, 18.0f);
  EXPECT_FLOAT_EQ(p.z, 10.0f);
  EXPECT_NEAR(p.y, 0.0f, 0.15f);
  seconds(0.5);
  EXPECT_EQ(a->transform().position(), p) << "without a path it stays";
  // Off the mesh there is nowhere to warp to.
  EXPECT_FALSE(a->warp({60, 0, 60}));
}

TEST_F(AgentTest, DisabledMovedAndEnabledAgainItStartsFromTheNewPlace) {
  NavMeshAgent* a = spawn("Hero", LCorridor::kStart);
  ASSERT_TRUE(a->set_destination({14, 0, 2}));
  seconds(0.5);
  a->set_enabled(false);
  EXPECT_FALSE(a->has_path()) << "switching the agent off drops its path";
  a->transform().set_position({18, 0, 12});
  seconds(0.5);
  EXPECT_EQ(a->transform().position(), Vec3(18, 0, 12)) << "an agent that is off moves nothing";
  a->set_enabled(true);
  EXPECT_NEAR(flat_distance(a->next_position(), {18, 0, 12}), 0, 1e-3f);
  ASSERT_TRUE(a->set_destination({18, 0, 18}));
  EXPECT_NEAR(a->remaining_distance(), 6.0f, 0.1f);
  ASSERT_TRUE(walk(a));
  EXPECT_NEAR(flat_distance(a->transform().position(), {18, 0, 18}), 0, 0.05f);
}

TEST_F(AgentTest, AnAgentWithoutAPathFollowsItsObjectOntoTheMesh) {
  NavMeshAgent* a = spawn("Hero", LCorridor::kStart);
  frames(1);
  // Root motion (or any script) moves the object: the agent comes along...
  a->transform().set_position({6, 0, 2.5f});
  frames(1);
  EXPECT_NEAR(flat_distance(a->next_position(), {6, 0, 2.5f}), 0, 1e-3f);
  // ...and a move into the wall is put back on the nearest walkable point.
  a->transform().set_position({8, 0, 4.2f});
  frames(1);
  EXPECT_TRUE(LCorridor::over_floor(a->transform().position(), 0.4f));
  EXPECT_NEAR(a->transform().position().x, 8.0f, 0.05f);
  // A path planned afterwards starts where the object now is.
  ASSERT_TRUE(a->set_destination({12, 0, 2}));
  EXPECT_NEAR(a->path_corners().front().x, 8.0f, 0.05f);
}

TEST_F(AgentTest, DestinationsOffTheMeshOrWithoutAPath) {
  NavMeshAgent* a = spawn("Guard", LCorridor::kStart);
  // Beside the corridor: it walks to the nearest point of the floor.
  ASSERT_TRUE(a->set_destination({8, 0, 7}));
  EXPECT_EQ(a->path_status(), engine::NavPathStatus::Complete);
  ASSERT_TRUE(walk(a));
  EXPECT_NEAR(a->transform().position().x, 8.0f, 0.1f);
  EXPECT_NEAR(a->transform().position().z, 3.5f, 0.3f);

  // Nowhere near the mesh: no path, and the agent stops where it is.
  ASSERT_TRUE(a->set_destination({14, 0, 2}));
  seconds(0.5);
  EXPECT_FALSE(a->set_destination({300, 0, 300}));
  EXPECT_FALSE(a->has_path());
  EXPECT_EQ(a->velocity(), Vec3::zero());
  Vec3 here = a->transform().position();
  seconds(1);
  EXPECT_EQ(a->transform().position(), here);
  EXPECT_EQ(a->remaining_distance(), 0.0f);
}

TEST_F(AgentTest, StoppedHoldsThePathAndResetDropsIt) {
  NavMeshAgent* a = spawn("Guard", LCorridor::kStart);
  ASSERT_TRUE(a->set_destination({14, 0, 2}));
  seconds(1);
  a->is_stopped = true;
  seconds(1);  // it brakes at its acceleration, then stands
  Vec3 held = a->transform().position();
  seconds(1);
  EXPECT_EQ(a->transform().position(), held);
  EXPECT_TRUE(a->has_path());
  a->is_stopped = false;
  ASSERT_TRUE(walk(a));
  a->reset_path();
  EXPECT_FALSE(a->has_path());
  EXPECT_TRUE(a->path_corners().empty());
}

TEST_F(AgentTest, SettingTheSameDestinationEveryFrameKeepsTheWalkGoing) {
  NavMeshAgent* a = spawn("Follower", LCorridor::kStart);
  a->speed = 2;
  struct Chaser : engine::Behaviour<Chaser> {
    engine::Ref<NavMeshAgent> agent;
    void update() override { agent->set_destination({14, 0, 2}); }
  };
  a->game_object().add<Chaser>()->agent = a;
  seconds(3);
  EXPECT_NEAR(a->velocity().length(), 2.0f, 0.05f);
  EXPECT_NEAR(a->transform().position().x, 2 + 2 * 3 - 0.25f, 0.3f);  // minus the speed-up
}

// --- several agents ------------------------------------------------------------

TEST_F(AgentTest, TwoAgentsCrossingInTheCorridorBothArrive) {
  NavMeshAgent* east = spawn("East", {2, 0, 2});
  NavMeshAgent* west = spawn("West", {14, 0, 2});
  ASSERT_TRUE(east->set_destination({14, 0, 2}));
  ASSERT_TRUE(west->set_destination({2, 0, 2}));
  float closest = 100;
  bool both = until(
      [&] {
        closest = std::min(closest, flat_distance(east->next_position(), west->next_position()));
        return east->remaining_distance() < 0.05f && west->remaining_distance() < 0.05f;
      },
      20);
  EXPECT_TRUE(both);
  EXPECT_GT(closest, 0.8f) << "they passed through each other";
}

// Two rooms joined by a passage 10 m long and wide enough for one agent.
engine::NavGeometry two_rooms() {
  engine::NavGeometry g;
  g.add_box({-9, -0.25f, 0}, {4, 0.25f, 4}, true);
  g.add_box({9, -0.25f, 0}, {4, 0.25f, 4}, true);
  g.add_box({0, -0.25f, 0}, {5, 0.25f, 0.85f}, true);
  return g;
}

TEST_F(AgentTest, AgentsMeetingInAOneLanePassageDoNotLockForGood) {
  ASSERT_TRUE(nav.bake_from(two_rooms()));
  NavMeshAgent* a = spawn("A", {-9, 0, 0});
  NavMeshAgent* b = spawn("B", {9, 0, 0});
  ASSERT_TRUE(a->set_destination({9, 0, 0.5f}));
  ASSERT_TRUE(b->set_destination({-9, 0, -0.5f}));
  ASSERT_EQ(a->path_status(), engine::NavPathStatus::Complete);
  ASSERT_EQ(b->path_status(), engine::NavPathStatus::Complete);
  bool both =
      until([&] { return a->remaining_distance() < 0.1f && b->remaining_distance() < 0.1f; }, 30);
  EXPECT_TRUE(both) << "A " << a->remaining_distance() << " B " << b->remaining_distance();
}

// Every frame's place of every agent: two meeting in the passage, beside a
// crowd on an island next to the rooms where some cross to the far side
// through the others, with or without one more agent on an island far off.
// Without it the agents stand close together; with it, so far apart that
// neighbours are found another way. The crossers sum the pushes of several
// neighbours, so a search that met them in another order would move them
// by other bits.
std::vector<Vec3> meeting_in_the_passage(bool far_agent) {
  engine::World world;
  auto& nav = world.service<NavMesh>();
  engine::NavGeometry g = two_rooms();
  g.add_box({24, -0.25f, 0}, {5, 0.25f, 5}, true);
  g.add_box({80, -0.25f, 80}, {2, 0.25f, 2}, true);
  EXPECT_TRUE(nav.bake_from(g));
  auto spawn = [&](const char* name, Vec3 at) {
    engine::GameObject* o = world.create(name);
    o->transform().set_position(at);
    return o->add<NavMeshAgent>();
  };
  NavMeshAgent* a = spawn("A", {-9, 0, 0});
  NavMeshAgent* b = spawn("B", {9, 0, 0});
  std::vector<NavMeshAgent*> watched{a, b};
  for (int i = 0; i < 40; ++i) {
    const Vec3 at{20.5f + 1.2f * (i % 6), 0, -3.5f + 1.2f * (i / 6)};
    NavMeshAgent* c = spawn("Crowd", at);
    EXPECT_TRUE(c->is_on_nav_mesh());
    watched.push_back(c);
    if (i % 4 == 0) {
      EXPECT_TRUE(c->set_destination({48 - at.x, 0, -at.z}));
    }
  }
  if (far_agent) {
    EXPECT_TRUE(spawn("Far", {80, 0, 80})->is_on_nav_mesh());
  }
  EXPECT_TRUE(a->set_destination({9, 0, 0.5f}));
  EXPECT_TRUE(b->set_destination({-9, 0, -0.5f}));
  std::vector<Vec3> places;
  float closest = 100;
  for (int frame = 0; frame < 900; ++frame) {
    world.step();
    for (NavMeshAgent* w : watched) places.push_back(w->next_position());
    closest = std::min(closest, flat_distance(a->next_position(), b->next_position()));
  }
  EXPECT_LT(closest, 1.5f) << "the two never came near each other";
  return places;
}

TEST(AgentNeighbours, AgentsFarOffChangeNothingForAgentsThatMeet) {
  const std::vector<Vec3> alone = meeting_in_the_passage(false);
  const std::vector<Vec3> with_far = meeting_in_the_passage(true);
  ASSERT_EQ(alone.size(), with_far.size());
  for (std::size_t i = 0; i < alone.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i / 42) + ", agent " + std::to_string(i % 42));
    ASSERT_EQ(alone[i].x, with_far[i].x);
    ASSERT_EQ(alone[i].z, with_far[i].z);
  }
}

// A yard with pillars and a wall with gaps, and a crowd walking rounds of
// goals through it, pressing past each other; some are nudged by hand now
// and then. Every frame's corners, remaining distance and place of every
// agent, with the part of each path past its first corner kept between
// frames or pulled straight again every frame.
struct Walked {
  std::vector<Vec3> corners;
  std::vector<float> remaining;
  std::uint64_t kept_uses = 0;  // frames an agent's kept corners stood in for a full pull
};
Walked walk_the_pillared_yard(bool reuse_corners) {
  engine::World world;
  auto& nav = world.service<NavMesh>();
  nav.reuse_corners = reuse_corners;
  engine::NavGeometry g;
  g.add_box({0, -0.25f, 0}, {15, 0.25f, 15}, true);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      g.add_box({-9.0f + 6 * i, 1, -9.0f + 6 * j}, {0.8f, 1, 0.6f}, false);
  g.add_box({-8, 1, 3}, {4, 1, 0.3f}, false);
  g.add_box({6, 1, 3}, {6, 1, 0.3f}, false);
  EXPECT_TRUE(nav.bake_from(g));
  const Vec3 goals[] = {{-13, 0, -13}, {13, 0, 12}, {-12, 0, 13}, {12, 0, -12}, {0, 0, 0},
                        {-3, 0, 8},    {7, 0, -6},  {14, 0, 4},   {-14, 0, -2}};
  constexpr int kGoals = sizeof(goals) / sizeof(goals[0]);
  std::vector<NavMeshAgent*> agents;
  std::vector<int> next;
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* o = world.create("Walker");
    o->transform().set_position({-13.0f + (i % 6) * 5.1f, 0, -13.5f + (i / 6) * 6.3f});
    NavMeshAgent* a = o->add<NavMeshAgent>();
    a->speed = 2.0f + 0.1f * (i % 7);
    a->radius = 0.4f;
    agents.push_back(a);
    next.push_back(i % kGoals);
  }
  Walked w;
  for (int frame = 0; frame < 1500; ++frame) {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      NavMeshAgent* a = agents[i];
      if (a->remaining_distance() < 0.5f) {
        EXPECT_TRUE(a->set_destination(goals[next[i]]));
        next[i] = (next[i] + 3) % kGoals;
      }
      if ((frame + 17 * static_cast<int>(i)) % 240 == 0) {
        auto& t = a->transform();
        t.set_position(t.position() + Vec3(0.3f, 0, (i % 2) ? 0.4f : -0.4f));
      }
    }
    world.step();
    for (NavMeshAgent* a : agents) {
      w.corners.insert(w.corners.end(), a->path_corners().begin(), a->path_corners().end());
      w.corners.push_back(a->next_position());
      w.remaining.push_back(a->remaining_distance());
    }
  }
  w.kept_uses = nav.kept_corner_uses();
  return w;
}

TEST(AgentCorners, KeptCornersMatchCornersPulledInFullEveryFrame) {
  const Walked kept = walk_the_pillared_yard(true);
  const Walked full = walk_the_pillared_yard(false);
  ASSERT_EQ(kept.remaining.size(), full.remaining.size());
  for (std::size_t i = 0; i < kept.remaining.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i / 30) + ", agent " + std::to_string(i % 30));
    ASSERT_EQ(kept.remaining[i], full.remaining[i]);
  }
  ASSERT_EQ(kept.corners.size(), full.corners.size());
  for (std::size_t i = 0; i < kept.corners.size(); ++i) {
    ASSERT_EQ(kept.corners[i].x, full.corners[i].x) << "point " << i;
    ASSERT_EQ(kept.corners[i].y, full.corners[i].y) << "point " << i;
    ASSERT_EQ(kept.corners[i].z, full.corners[i].z) << "point " << i;
  }
  // The crowd walked round the pillars, not straight lines, and the kept
  // corners stood in for a full pull in a good share of those frames.
  EXPECT_GT(kept.corners.size(), 3 * kept.remaining.size());
  EXPECT_GT(kept.kept_uses, kept.remaining.size() / 4);
  EXPECT_EQ(full.kept_uses, 0u);
}

TEST_F(AgentTest, AnAgentStandingInAOneLanePassageIsShovedAsideNotWalkedInto) {
  ASSERT_TRUE(nav.bake_from(two_rooms()));
  NavMeshAgent* standing = spawn("Standing", {0, 0, 0});
  NavMeshAgent* walker = spawn("Walker", {-9, 0, 0});
  ASSERT_TRUE(walker->set_destination({9, 0, 0}));
  float closest = 100;
  bool arrived = until(
      [&] {
        closest =
            std::min(closest, flat_distance(standing->next_position(), walker->next_position()));
        return walker->remaining_distance() < 0.1f;
      },
      30);
  EXPECT_TRUE(arrived) << "stuck " << walker->remaining_distance() << " m short";
  EXPECT_GT(closest, 0.5f) << "it walked through the other agent";
  EXPECT_GT(flat_distance(standing->next_position(), {0, 0, 0}), 1.0f);
  EXPECT_NEAR(standing->transform().forward().z, 1.0f, 1e-3f) << "shoved, not turned";
}

TEST_F(AgentTest, AWalkerGoesRoundAnAgentStandingInAWideCorridor) {
  NavMeshAgent* standing = spawn("Standing", {8, 0, 2});
  NavMeshAgent* walker = spawn("Walker", {2, 0, 2});
  ASSERT_TRUE(walker->set_destination({14, 0, 2}));
  float closest = 100;
  ASSERT_TRUE(until(
      [&] {
        closest =
            std::min(closest, flat_distance(standing->next_position(), walker->next_position()));
        return walker->remaining_distance() < 0.05f;
      },
      15));
  EXPECT_GT(closest, 0.8f);
  EXPECT_LT(flat_distance(standing->next_position(), {8, 0, 2}), 0.3f);
}

// --- no mesh -----------------------------------------------------------------------

TEST(AgentWithoutMesh, ASceneWithNothingWalkableKeepsItsAgentsWhereTheyAre) {
  engine::World world;
  auto& nav = world.service<NavMesh>();
  engine::NavGeometry walls;
  walls.add_box({0, 1, 0}, {5, 1, 0.25f}, false);
  EXPECT_FALSE(nav.bake_from(walls));
  engine::GameObject* g = world.create("Guard");
  g->transform().set_position({1, 0, 1});
  auto* a = g->add<NavMeshAgent>();
  EXPECT_FALSE(a->is_on_nav_mesh());
  EXPECT_FALSE(a->set_destination({3, 0, 3}));
  EXPECT_FALSE(a->warp({3, 0, 3}));
  world.step_frames(30);
  EXPECT_EQ(g->transform().position(), Vec3(1, 0, 1));
  EXPECT_FALSE(a->has_path());
  int lines = 0;
  for (const auto& l : world.log().lines()) lines += l.text.find("Navigation") != std::string::npos;
  EXPECT_EQ(lines, 1) << "said once, not per agent or per frame";

  // Baked later (geometry built after the guards), agents land on it.
  ASSERT_TRUE(nav.bake_from(LCorridor::geometry()));
  EXPECT_TRUE(a->is_on_nav_mesh());
  EXPECT_TRUE(a->set_destination({3, 0, 3}));
}

}  // namespace
