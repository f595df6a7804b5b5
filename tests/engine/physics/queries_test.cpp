/*
 * Asks the physics world rays, sphere casts and overlap probes and checks which collider answers,
 * at what distance and in what order. Most cases share one line of sight: a guard's eye looks down
 * +Z at a hero who carries a trigger sphere, and each test adds walls, layers or masks to change
 * the answer. Objects are often moved right before a query with no frame between, so the query
 * itself must pick up the new transforms. The last case needs no queries and checks a box
 * collider's geometry directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

class Queries : public vtest::PhysicsTest {
 protected:
  // A guard at the origin looking down +Z at the hero 10 m away; the hero
  // carries a 5 m trigger sphere on a child.
  void SetUp() override {
    guard = capsule("Guard", {0, 0, 0});
    hero = capsule("Hero", {0, 0, 10});
    // The centre is a world position although the sphere hangs under the hero, so the trigger
    // reaches from z = 5 to z = 15 and wraps the hero's capsule.
    sphere("HeroHeat", {0, 1, 10}, 5.0f, true, &hero->transform());
  }
  // Uses the default mask and trigger handling, so the trigger around the hero is passed over; the
  // guard's capsule is too, because the ray starts inside it.
  bool eye_ray(engine::RaycastHit& hit) {
    return physics().raycast(eye, Vec3::forward(), 30.0f, hit);
  }

  engine::GameObject* guard = nullptr;
  engine::GameObject* hero = nullptr;
  Vec3 eye{0, 1.2f, 0};  // inside the guard's own capsule
};

TEST_F(Queries, GuardEyeRaySeesHeroPastOwnCapsuleAndHeroTrigger) {
  engine::RaycastHit hit;
  ASSERT_TRUE(eye_ray(hit));
  EXPECT_EQ(hit.game_object(), hero);
  // The hero's capsule front is at z = 10 - 0.4, not the trigger's edge at z = 5.
  EXPECT_NEAR(hit.distance, 9.6f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
}

TEST_F(Queries, WallBetweenBlocksTheRay) {
  box("Wall", {0, 1, 5}, {4, 3, 0.3f});
  engine::RaycastHit hit;
  ASSERT_TRUE(eye_ray(hit));
  EXPECT_EQ(hit.game_object()->name(), "Wall");
  // The wall is 0.3 thick, so its near face is at 5 - 0.15 = 4.85.
  EXPECT_NEAR(hit.distance, 4.85f, 0.02f);
}

TEST_F(Queries, WallThatMovesAwayByTransformNoLongerBlocks) {
  engine::GameObject* wall = box("Wall", {0, 1, 5}, {4, 3, 0.3f});
  frames(2);
  // No frame runs between this move and the ray: the query has to bring the collider up to date by
  // itself.
  wall->transform().set_position({20, 1, 5});
  engine::RaycastHit hit;
  ASSERT_TRUE(eye_ray(hit));
  EXPECT_EQ(hit.game_object(), hero);
}

TEST_F(Queries, AWallMovedAfterAQueryScopeClosesIsSeenByTheNextRay) {
  engine::GameObject* wall = box("Wall", {0, 1, 5}, {4, 3, 0.3f});
  engine::RaycastHit hit;
  {
    engine::PhysicsWorld::QueryScope outer(physics());
    engine::PhysicsWorld::QueryScope inner(physics());
    ASSERT_TRUE(eye_ray(hit));
    EXPECT_EQ(hit.game_object(), wall);
  }
  {  // A scope opened later syncs again at its first query.
    engine::PhysicsWorld::QueryScope scope(physics());
    // Moved after the scope opened but before its first query: the sync belongs to that query, not
    // to the opening of the scope, so the ray must miss the wall.
    wall->transform().set_position({20, 1, 5});
    ASSERT_TRUE(eye_ray(hit));
    EXPECT_EQ(hit.game_object(), hero);
  }
  wall->transform().set_position({0, 1, 5});
  ASSERT_TRUE(eye_ray(hit));
  EXPECT_EQ(hit.game_object(), wall) << "no scope left open: each query syncs";
}

TEST_F(Queries, TriggersOnlyWhenAskedAndAllHitsNearestFirst) {
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().raycast(eye, Vec3::forward(), 30, hit, engine::kDefaultRaycastLayers,
                                engine::QueryTriggers::Collide));
  EXPECT_EQ(hit.game_object()->name(), "HeroHeat");
  // The eye is 0.2 above the sphere's centre, so the ray meets it at 10 - sqrt(25 - 0.04), about
  // 5.004, well inside the tolerance.
  EXPECT_NEAR(hit.distance, 5.0f, 0.05f);

  auto all = physics().raycast_all(eye, Vec3::forward(), 30, engine::kDefaultRaycastLayers,
                                   engine::QueryTriggers::Collide);
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].game_object()->name(), "HeroHeat");
  EXPECT_EQ(all[1].game_object(), hero);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
}

TEST_F(Queries, DefaultMaskLeavesOutIgnoreRaycastAndMasksSelectLayers) {
  int enemy = 9;
  physics().layers().set_name(enemy, "Enemy");
  hero->set_layer(engine::kIgnoreRaycastLayer);
  engine::RaycastHit hit;
  // The hero's capsule is masked out, its trigger is not asked for and the guard's capsule holds
  // the ray's start, so nothing is left to hit.
  EXPECT_FALSE(eye_ray(hit));
  EXPECT_TRUE(physics().raycast(eye, Vec3::forward(), 30, hit, engine::kAllLayers));

  hero->set_layer(enemy);
  std::uint32_t only_default = physics().layers().mask({"Default"});
  EXPECT_FALSE(physics().raycast(eye, Vec3::forward(), 30, hit, only_default));
  EXPECT_TRUE(physics().raycast(eye, Vec3::forward(), 30, hit,
                                physics().layers().mask({"Default", "Enemy"})));
  EXPECT_EQ(physics().layers().index("Enemy"), enemy);
  EXPECT_EQ(physics().layers().index("NoSuchLayer"), -1);
}

TEST_F(Queries, SphereCastReturnsTheNearerOfTwoBoxes) {
  box("Far", {0.6f, 1, 20}, {1, 1, 1});
  box("Near", {-0.6f, 1, 15}, {1, 1, 1});
  // The hero stands at z = 10 on the sphere's path and would be met before either box.
  hero->set_active(false);
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().sphere_cast({0, 1, 3}, 0.5f, Vec3::forward(), 40, hit));
  EXPECT_EQ(hit.game_object()->name(), "Near");
  // The sphere's front meets the near box's face at z = 14.5.
  EXPECT_NEAR(hit.distance, 14.5f - 0.5f - 3.0f, 0.05f);
}

// The 0.2 sphere starts wholly within the guard's 0.4 capsule, so the guard must not be reported
// as a hit at distance 0.
TEST_F(Queries, SphereCastSkipsWhatItStartsIn) {
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().sphere_cast(eye, 0.2f, Vec3::forward(), 30, hit));
  EXPECT_EQ(hit.game_object(), hero);
}

TEST_F(Queries, ACasterNeverMeetsItsOwnTreeWithOrWithoutABody) {
  // A shield carried 1.5 m ahead of the guard, a wall further on.
  box("Shield", {0, 1, 1.5f}, {1, 2, 0.2f}, false, &guard->transform());
  box("Wall", {0, 1, 6}, {4, 3, 0.3f});
  // The order matters: the body added in the second pass stays on the guard, so the pass without
  // one has to come first.
  for (bool with_body : {false, true}) {
    SCOPED_TRACE(with_body ? "with a body" : "without a body");
    if (with_body) guard->add<engine::Rigidbody>()->use_gravity = false;
    engine::RaycastHit hit;
    // With no caster named, only the collider the cast starts in is skipped. The shield is a
    // separate collider of the same tree and still counts, even once both belong to one body.
    ASSERT_TRUE(physics().sphere_cast(eye, 0.2f, Vec3::forward(), 30, hit));
    EXPECT_EQ(hit.game_object()->name(), "Shield");
    // Naming the guard as caster leaves out its children's colliders too, so the cast goes on past
    // the shield to the wall.
    ASSERT_TRUE(physics().sphere_cast(eye, 0.2f, Vec3::forward(), 30, hit,
                                      engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore,
                                      guard));
    EXPECT_EQ(hit.game_object()->name(), "Wall");
    auto all = physics().raycast_all(eye, Vec3::forward(), 30, engine::kDefaultRaycastLayers,
                                     engine::QueryTriggers::Ignore, guard);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].game_object()->name(), "Wall");
    for (const auto& h : all) EXPECT_NE(h.game_object()->name(), "Shield");
    // Someone else's cast still meets the shield.
    auto from_hero =
        physics().raycast_all({0, 1, 3}, -Vec3::forward(), 30, engine::kDefaultRaycastLayers,
                              engine::QueryTriggers::Ignore, hero);
    ASSERT_FALSE(from_hero.empty());
    EXPECT_EQ(from_hero[0].game_object()->name(), "Shield");
  }
}

TEST_F(Queries, OverlapSphereFindsSolidsAndTriggersOnRequest) {
  // The probe reaches z = 10 and the hero's capsule begins at 9.6, while the guard is far behind.
  // The trigger also covers this spot, which makes two when triggers are asked for.
  auto solids = physics().overlap_sphere({0, 1, 9}, 1.0f);
  ASSERT_EQ(solids.size(), 1u);
  EXPECT_EQ(&solids[0]->game_object(), hero);
  auto with_triggers =
      physics().overlap_sphere({0, 1, 9}, 1.0f, engine::kAllLayers, engine::QueryTriggers::Collide);
  EXPECT_EQ(with_triggers.size(), 2u);
  EXPECT_TRUE(physics().overlap_sphere({0, 1, 30}, 1.0f).empty());
}

TEST_F(Queries, RayMeetsAStaticMeshFromEitherSide) {
  engine::GameObject* floor = world.create("Floor");
  auto* m = floor->add<engine::MeshCollider>();
  // Registered empty; the mesh given afterwards takes effect on refresh.
  m->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  // Both triangles are wound to face up, so the downward ray meets the front and the later upward
  // ray the back.
  m->triangles = {0, 2, 1, 0, 3, 2};
  m->refresh();
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().raycast({3, 5, 3}, Vec3::down(), 10, hit));
  EXPECT_EQ(hit.game_object(), floor);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_TRUE(physics().raycast({3, -5, 3}, Vec3::up(), 10, hit));

  std::vector<Vec3> verts;
  std::vector<int> tris;
  m->append_world_triangles(verts, tris);
  // The two triangles share corners: four vertices and six indices, not six separate vertices.
  EXPECT_EQ(verts.size(), 4u);
  EXPECT_EQ(tris.size(), 6u);
}

TEST(ColliderShapes, ClosestPointBoundsAndOutwardTriangles) {
  engine::World world;
  engine::GameObject* g = world.create("Crate");
  g->transform().set_position({1, 2, 3});
  g->transform().set_local_scale({2, 2, 2});
  auto* b = g->add<engine::BoxCollider>();
  b->size = {1, 1, 1};
  EXPECT_EQ(b->closest_point({1, 2, 3}), Vec3(1, 2, 3));  // inside: the point itself
  // Size 1 at scale 2 spans x from 0 to 2 around the centre at 1, so a point at x = 5 is pulled
  // back to x = 2. The extents below are half sizes, hence 1.
  Vec3 p = b->closest_point({5, 2, 3});
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  engine::Bounds bb = b->bounds();
  EXPECT_NEAR(bb.extents.x, 1.0f, 1e-5f);
  EXPECT_TRUE(bb.contains({1.9f, 2.9f, 3.9f}));

  std::vector<Vec3> verts;
  std::vector<int> tris;
  b->append_world_triangles(verts, tris);
  // Six faces of two triangles each, three indices per triangle: 6 * 2 * 3 = 36.
  ASSERT_EQ(tris.size(), 36u);
  Vec3 centre{1, 2, 3};
  for (std::size_t i = 0; i < tris.size(); i += 3) {
    Vec3 a = verts[tris[i]], bv = verts[tris[i + 1]], c = verts[tris[i + 2]];
    // The normal follows from the order of the corners. It points outward when it agrees with the
    // direction from the box's centre to the triangle's middle, so a single triangle with two
    // corners swapped gives a negative product and fails.
    Vec3 n = engine::cross(bv - a, c - a);
    EXPECT_GT(engine::dot(n, (a + bv + c) / 3.0f - centre), 0) << "triangle " << i / 3;
  }
}

}  // namespace
