// The sync passes over colliders whose transform, layer, trigger flag and
// shape fields all read as they did at the last sync. These cases change
// one of them without moving anything, or after something other than a
// step brought the collider up to date, and ask the next query.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "engine/physics/character_controller.h"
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

// The controller's fields are read only through its shape.
engine::GameObject* walker(engine::World& world) {
  engine::GameObject* g = world.create("Walker");
  g->transform().set_position({0, 0, 5});
  g->add<engine::CharacterController>();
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
        StillChange{"ControllerGrowsTaller",
                    walker,
                    [](engine::GameObject& g) { g.get<engine::CharacterController>()->height = 5; },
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

// A game paused for long runs no step and asks no query, while its objects
// may still be moved and read every frame. The world then lists each
// watched transform once, however often it moves, and the first query after
// the pause still sees where it went.
TEST_F(ColliderSync, MovesWithNoSyncListEachColliderOnce) {
  engine::GameObject* target = wall(world);
  engine::GameObject* parent = box("Parent", {10, 1, 0}, {1, 1, 1});
  engine::GameObject* child = box("Child", {12, 1, 0}, {1, 1, 1});
  child->transform().set_parent(&parent->transform());
  frames(2);
  ASSERT_EQ(ray_hit(), target);
  const std::size_t listed_before = world.moved_watches().size();
  for (int i = 0; i < 500; ++i) {
    parent->transform().set_position({10, 1, static_cast<float>(i % 7)});
    target->set_layer(i % 2 ? engine::kIgnoreRaycastLayer : 0);
    target->transform().set_position({0, 1, 5.0f + static_cast<float>(i % 3)});
    (void)child->transform().position();  // read each frame, as a renderer would
    (void)target->transform().position();
  }
  EXPECT_LE(world.moved_watches().size(), listed_before + 3);
  target->transform().set_position({0, 1, 9});
  target->set_layer(0);
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 1, 0}, Vec3::forward(), 30.0f, hit));
  EXPECT_EQ(hit.game_object(), target);
  EXPECT_NEAR(hit.distance, 8.75f, 0.02f);
}

// Two copies of one scene take the same random edits: moves, turns, scales
// and new parents of objects and of their ancestors, layers, switching
// objects and colliders off and on, assigned collider fields, and steps.
// After each edit one copy's queries sync as they do in play, the other's
// after a sync that compares every collider; every answer must be the same,
// to the last bit of each distance.
class EditedTwins : public vtest::PhysicsTest {
 protected:
  engine::World twin{engine::WorldOptions{}};
  std::vector<engine::GameObject*> ours, theirs;  // the same object at the same index
  std::mt19937 rng{20260127};

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  Vec3 point() { return {uniform(-6, 6), uniform(-0.5f, 3), uniform(-6, 6)}; }

  static void build(engine::World& w, std::vector<engine::GameObject*>& out) {
    auto add = [&](engine::GameObject* parent, Vec3 at) {
      engine::GameObject* g =
          w.create("o" + std::to_string(out.size()), parent ? &parent->transform() : nullptr);
      g->transform().set_local_position(at);
      out.push_back(g);
      return g;
    };
    add(nullptr, {0, -0.5f, 0})->add<engine::BoxCollider>()->size = {14, 1, 14};
    for (int i = 0; i < 6; ++i) {
      // A bare parent, so moving it moves only colliders below it.
      engine::GameObject* root = add(nullptr, {-5.0f + 2 * i, 0.5f, (i % 3) - 1.0f});
      engine::GameObject* a = add(root, {0, 0.5f, 1});
      engine::GameObject* b = add(a, {0.5f, 0.5f, 0});
      switch (i % 3) {
        case 0:
          a->add<engine::BoxCollider>()->size = {1, 1, 0.5f};
          b->add<engine::SphereCollider>()->radius = 0.4f;
          break;
        case 1: {
          auto* c = a->add<engine::CapsuleCollider>();
          c->height = 1.6f;
          c->center = {0, 0.8f, 0};
          b->add<engine::BoxCollider>()->is_trigger = true;
          break;
        }
        case 2:
          a->add<engine::SphereCollider>()->radius = 0.6f;
          a->add<engine::BoxCollider>()->size = {0.3f, 2, 0.3f};
          b->add<engine::CapsuleCollider>()->direction = engine::CapsuleDirection::Z;
          break;
      }
      if (i == 1) root->add<engine::Rigidbody>()->is_kinematic = true;
    }
    engine::GameObject* crate = add(nullptr, {1, 4, 2});
    crate->add<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
    crate->add<engine::Rigidbody>();
    add(nullptr, {-2, 0, -3})->add<engine::CharacterController>();
  }

  void SetUp() override {
    build(world, ours);
    build(twin, theirs);
    twin.service<engine::PhysicsWorld>();
  }

  // One random edit, the same on both copies.
  void edit() {
    const int n = static_cast<int>(ours.size());
    const int i = pick(n), j = pick(n);
    const Vec3 p = point(), e{uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)};
    const float f = uniform(0.3f, 1.5f);
    const int kind = pick(10), layer = std::array{0, engine::kIgnoreRaycastLayer, 8}[pick(3)];
    const bool stays = pick(2) == 0;
    for (auto* side : {&ours, &theirs}) {
      engine::GameObject& g = *(*side)[i];
      engine::Transform& t = g.transform();
      std::vector<engine::Collider*> colliders = g.get_all<engine::Collider>();
      engine::Collider* c = colliders.empty() ? nullptr : colliders[j % colliders.size()];
      switch (kind) {
        case 0:
          t.set_position(p);
          break;
        case 1:
          t.set_local_position(p * 0.3f);
          break;
        case 2:
          t.set_rotation(engine::Quat::euler(e));
          break;
        case 3:
          t.set_local_scale({f, f * 1.2f, f});
          break;
        case 4:
          t.set_parent(j == 0 ? nullptr : &(*side)[j]->transform(), stays);
          break;
        case 5:
          g.set_layer(layer);
          break;
        case 6:
          g.set_active(!g.active_self());
          break;
        case 7:
          if (c) c->set_enabled(!c->enabled());
          break;
        case 8:
          if (c) assign(*c, f, kind + j);
          break;
        case 9:
          (side == &ours ? world : twin).step();
          break;
      }
    }
  }

  static void assign(engine::Collider& c, float f, int which) {
    if (which % 4 == 0) {
      c.is_trigger = !c.is_trigger;
    } else if (which % 4 == 1) {
      c.center = {0, f - 0.5f, 0};
    } else if (auto* b = dynamic_cast<engine::BoxCollider*>(&c)) {
      b->size = {f, 1, f * 2};
    } else if (auto* s = dynamic_cast<engine::SphereCollider*>(&c)) {
      s->radius = f * 0.5f;
    } else if (auto* k = dynamic_cast<engine::CapsuleCollider*>(&c)) {
      k->height = f * 2;
      k->direction = static_cast<engine::CapsuleDirection>(which % 3);
    } else if (auto* cc = dynamic_cast<engine::CharacterController*>(&c)) {
      cc->height = f * 2;  // a plain field: read through the controller's own shape
    }
  }

  // What a handful of queries answer, as text.
  std::string answers(engine::PhysicsWorld& physics, const std::vector<Vec3>& at) {
    std::ostringstream out;
    out.precision(9);
    auto hit_text = [&](bool found, const engine::RaycastHit& h) {
      if (found)
        out << h.game_object()->name() << "@" << h.distance << " ";
      else
        out << "- ";
    };
    for (std::size_t k = 0; k + 1 < at.size(); k += 2) {
      Vec3 dir = (at[k + 1] - at[k]).normalized();
      engine::RaycastHit h;
      hit_text(
          physics.raycast(at[k], dir, 20, h, engine::kAllLayers, engine::QueryTriggers::Collide),
          h);
      hit_text(physics.raycast(at[k], dir, 20, h), h);
      hit_text(physics.sphere_cast(at[k], 0.3f, dir, 20, h), h);
      for (engine::Collider* c : physics.overlap_sphere(at[k + 1], 1.2f, engine::kAllLayers,
                                                        engine::QueryTriggers::Collide))
        out << c->game_object().name() << " ";
      out << "| ";
    }
    return out.str();
  }
};

TEST_F(EditedTwins, AnswerAsIfEveryColliderWereComparedAtEachQuery) {
  engine::PhysicsWorld& mine = physics();
  engine::PhysicsWorld& reference = twin.service<engine::PhysicsWorld>();
  for (int round = 0; round < 600; ++round) {
    edit();
    std::vector<Vec3> at;
    for (int k = 0; k < 8; ++k) at.push_back(point());
    reference.sync_every_collider();
    const std::string expected = answers(reference, at);
    ASSERT_EQ(answers(mine, at), expected) << "round " << round;
  }
}

}  // namespace
