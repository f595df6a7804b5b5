// The sync passes over colliders whose transform, layer, trigger flag and
// shape fields all read as they did at the last sync. These cases change
// one of them without moving anything, or after something other than a
// step brought the collider up to date, and ask the next query.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

class ColliderSync : public vtest::PhysicsTest {
 protected:
  // A ray from the origin down +Z, the way a guard's eye looks.
  engine::GameObject* ray_hit() {
    engine::RaycastHit hit;
    if (!physics().raycast({0, 1, 0}, Vec3::forward(), 30.0f, hit)) return nullptr;
    return hit.game_object();
  }
  bool overlaps(Vec3 at, const engine::GameObject* g) {
    auto found =
        physics().overlap_sphere(at, 0.05f, engine::kAllLayers, engine::QueryTriggers::Collide);
    return std::any_of(found.begin(), found.end(),
                       [g](engine::Collider* c) { return &c->game_object() == g; });
  }
};

// One field of a resting collider changed after it was synced. After the
// change the eye ray meets it or not, and a point probe (on every layer,
// triggers included) finds it; a probe marked `outside_before` lies outside
// the collider as it was.
struct StillChange {
  const char* name;
  std::function<engine::GameObject*(engine::World&)> make;
  std::function<void(engine::GameObject&)> change;
  bool ray_hits_after;
  Vec3 probe;
  bool outside_before = true;
};

class StillChanges : public ColliderSync, public ::testing::WithParamInterface<StillChange> {};

TEST_P(StillChanges, TakeEffectAtTheNextQuery) {
  const StillChange& c = GetParam();
  engine::GameObject* g = c.make(world);
  frames(2);
  ASSERT_EQ(ray_hit(), g);
  ASSERT_EQ(overlaps(c.probe, g), !c.outside_before);
  c.change(*g);
  EXPECT_EQ(ray_hit() == g, c.ray_hits_after);
  EXPECT_TRUE(overlaps(c.probe, g));
}

engine::GameObject* wall(engine::World& world) {
  engine::GameObject* g = world.create("Wall");
  g->transform().set_position({0, 1, 5});
  g->add<engine::BoxCollider>()->size = {2, 2, 0.5f};
  return g;
}

engine::GameObject* ball(engine::World& world) {
  engine::GameObject* g = world.create("Ball");
  g->transform().set_position({0, 1, 5});
  g->add<engine::SphereCollider>()->radius = 0.5f;
  return g;
}

engine::GameObject* post(engine::World& world) {
  engine::GameObject* g = world.create("Post");
  g->transform().set_position({0, 0, 5});
  auto* c = g->add<engine::CapsuleCollider>();
  c->radius = 0.3f;
  c->height = 2.0f;
  c->center = {0, 1, 0};
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    ColliderSync, StillChanges,
    ::testing::Values(
        StillChange{"BoxGrows",
                    wall,
                    [](engine::GameObject& g) {
                      g.get<engine::BoxCollider>()->size = {6, 2, 0.5f};
                    },
                    true,
                    {2.5f, 1, 5}},
        StillChange{"BoxCentreShifts",
                    wall,
                    [](engine::GameObject& g) {
                      g.get<engine::BoxCollider>()->center = {0, 0, 3};
                    },
                    true,
                    {0, 1, 8}},
        StillChange{"SphereGrows",
                    ball,
                    [](engine::GameObject& g) { g.get<engine::SphereCollider>()->radius = 2; },
                    true,
                    {1.5f, 1, 5}},
        StillChange{"CapsuleGrowsTaller",
                    post,
                    [](engine::GameObject& g) { g.get<engine::CapsuleCollider>()->height = 5; },
                    true,
                    {0, 3.2f, 5}},
        StillChange{"CapsuleLiesDown",
                    post,
                    [](engine::GameObject& g) {
                      g.get<engine::CapsuleCollider>()->direction = engine::CapsuleDirection::X;
                    },
                    true,
                    {0.8f, 1, 5}},
        // Out of the default ray mask: rays pass, a probe on every layer still finds it.
        StillChange{"WallLeavesTheRayLayers",
                    wall,
                    [](engine::GameObject& g) { g.set_layer(engine::kIgnoreRaycastLayer); },
                    false,
                    {0, 1, 5},
                    false},
        // A trigger is left out of rays unless they ask for triggers.
        StillChange{
            "BallBecomesATrigger",
            ball,
            [](engine::GameObject& g) { g.get<engine::SphereCollider>()->is_trigger = true; },
            false,
            {0, 1, 5},
            false}),
    [](const ::testing::TestParamInfo<StillChange>& i) { return std::string(i.param.name); });

// A body switched on brings its colliders up to date on the spot; a layer
// set back to the one of the last step must still be seen afterwards.
TEST_F(ColliderSync, ALayerSetBackAfterABodyWasSwitchedOnIsSeen) {
  engine::GameObject* crate = wall(world);
  frames(2);
  crate->set_layer(engine::kIgnoreRaycastLayer);
  crate->add<engine::Rigidbody>()->is_kinematic = true;
  crate->set_layer(0);
  EXPECT_EQ(ray_hit(), crate);
}

// A falling body's pose is written back to its colliders by the step; a
// resize while it falls must still reach the simulation.
TEST_F(ColliderSync, AFallingCrateResizedBetweenStepsIsSeen) {
  engine::GameObject* crate = box("Crate", {0, 20, 5}, {1, 1, 1});
  crate->add<engine::Rigidbody>();
  steps(3);
  const Vec3 at = crate->transform().position();
  ASSERT_LT(at.y, 20.0f);
  const Vec3 beside = at + Vec3(1.5f, 0, 0);
  ASSERT_FALSE(overlaps(beside, crate));
  crate->get<engine::BoxCollider>()->size = {4, 1, 1};
  EXPECT_TRUE(overlaps(crate->transform().position() + Vec3(1.5f, 0, 0), crate));
}

// Colliders taken out before others (a destroyed one, a switched-off one)
// leave the later ones followed: each keeps being moved and resized.
TEST_F(ColliderSync, CollidersAfterOnesTakenOutAreStillFollowed) {
  engine::GameObject* first = box("First", {10, 1, 0}, {1, 1, 1});
  engine::GameObject* second = box("Second", {12, 1, 0}, {1, 1, 1});
  engine::GameObject* crate = box("Crate", {0, 20, 5}, {1, 1, 1});
  crate->add<engine::Rigidbody>();
  engine::GameObject* target = wall(world);
  frames(2);
  world.destroy(first);
  second->get<engine::BoxCollider>()->set_enabled(false);
  frames(2);
  target->transform().set_position({0, 1, 8});
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 1, 0}, Vec3::forward(), 30.0f, hit));
  EXPECT_EQ(hit.game_object(), target);
  EXPECT_NEAR(hit.distance, 7.75f, 0.02f);
  steps(2);
  crate->get<engine::BoxCollider>()->size = {4, 1, 1};
  EXPECT_TRUE(overlaps(crate->transform().position() + Vec3(1.5f, 0, 0), crate));
}

}  // namespace
