#include <gtest/gtest.h>

#include "engine/physics/constant_force.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vec3;
using vtest::ContactRecorder;

class Bodies : public vtest::PhysicsTest {
 protected:
  engine::GameObject* ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

  Rigidbody* crate(Vec3 at, const std::string& name = "Crate") {
    engine::GameObject* g = box(name, at, {1, 1, 1});
    return g->add<Rigidbody>();
  }
  Rigidbody* ball(Vec3 at, float radius = 0.25f) {
    engine::GameObject* g = sphere("Ball", at, radius, false);
    return g->add<Rigidbody>();
  }
};

TEST_F(Bodies, FallingCrateReportsContactsOnBothObjects) {
  auto* ground_log = ground()->add<ContactRecorder>();
  Rigidbody* rb = crate({0, 3, 0});
  auto* crate_log = rb->game_object().add<ContactRecorder>();
  ASSERT_TRUE(until([&] { return crate_log->count("hit:Ground") > 0; }, 3));
  EXPECT_EQ(ground_log->count("hit:Crate"), 1);

  const engine::Collision& seen = crate_log->collisions.front();
  EXPECT_EQ(seen.game_object->name(), "Ground");
  EXPECT_EQ(seen.rigidbody, nullptr);
  ASSERT_FALSE(seen.contacts.empty());
  for (const auto& cp : seen.contacts) {
    EXPECT_NEAR(cp.point.y, 0.0f, 0.1f);
    EXPECT_GT(cp.normal.y, 0.9f);  // from the ground towards the crate
    EXPECT_EQ(&cp.this_collider->game_object(), &rb->game_object());
  }
  EXPECT_GT(seen.relative_velocity.y, 1.0f);
  const engine::Collision& other = ground_log->collisions.front();
  EXPECT_EQ(other.rigidbody, rb);
  EXPECT_LT(other.contacts.front().normal.y, -0.9f);

  seconds(1);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f);  // resting on the ground
  EXPECT_GT(crate_log->count("touch:Ground"), 10);
  rb->set_velocity({0, 8, 0});
  steps(3);
  EXPECT_EQ(crate_log->count("part:Ground"), 1);
}

TEST_F(Bodies, SolidColliderEnabledWhileTouchingEntersNextStep) {
  ground();
  Rigidbody* rb = crate({0, 0.5f, 0});
  auto* crate_log = rb->game_object().add<ContactRecorder>();
  engine::GameObject* fist = box("HitBox", {0.9f, 0.5f, 0}, {1, 0.5f, 0.5f});
  fist->get<engine::Collider>()->set_enabled(false);
  auto* fist_log = fist->add<ContactRecorder>();
  seconds(0.5);
  ASSERT_EQ(crate_log->count("hit:HitBox"), 0);
  fist->get<engine::Collider>()->set_enabled(true);
  steps(1);
  EXPECT_EQ(crate_log->count("hit:HitBox"), 1);
  EXPECT_EQ(fist_log->count("hit:Crate"), 1);
}

TEST_F(Bodies, SolidColliderEnabledAgainstARestingBodyStillEntersNextStep) {
  // A body left alone long enough goes to sleep; a hit box opened against it must still land.
  ground();
  Rigidbody* rb = crate({0, 0.5f, 0});
  auto* crate_log = rb->game_object().add<ContactRecorder>();
  engine::GameObject* fist = box("HitBox", {0.9f, 0.5f, 0}, {1, 0.5f, 0.5f});
  fist->get<engine::Collider>()->set_enabled(false);
  seconds(4);
  ASSERT_TRUE(rb->is_sleeping());
  fist->get<engine::Collider>()->set_enabled(true);
  steps(1);
  EXPECT_EQ(crate_log->count("hit:HitBox"), 1);
}

TEST_F(Bodies, ContinuousBodyDoesNotPassThroughThinWall) {
  // 300 m/s is 6 m per step against a 10 cm wall: the discrete body tunnels,
  // which shows the fixture is a real test of the swept one.
  for (auto mode : {engine::CollisionDetection::Discrete, engine::CollisionDetection::Continuous}) {
    engine::World w;
    auto& physics = w.service<engine::PhysicsWorld>();
    engine::GameObject* wall = w.create("Wall");
    wall->transform().set_position({0, 0, 10});
    wall->add<engine::BoxCollider>()->size = {4, 4, 0.1f};
    engine::GameObject* shot = w.create("Shot");
    shot->add<engine::SphereCollider>()->radius = 0.05f;
    auto* rb = shot->add<Rigidbody>();
    rb->use_gravity = false;
    rb->collision_detection = mode;
    rb->set_velocity({0, 0, 300});
    (void)physics;
    w.step_seconds(0.5);
    float z = shot->transform().position().z;
    if (mode == engine::CollisionDetection::Continuous)
      EXPECT_LT(z, 10.0f);
    else
      EXPECT_GT(z, 10.0f);
  }
}

struct ConstraintCase {
  const char* name;
  int constraints;
  bool falls;
  bool turns;
};

class Constraints : public Bodies, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, FreezeTheFlaggedAxes) {
  Rigidbody* rb = crate({0, 5, 0});
  rb->constraints = GetParam().constraints;
  frames(1);
  rb->add_torque({0, 20, 0}, ForceMode::Impulse);
  seconds(0.5);
  float y = rb->transform().position().y;
  float turned = engine::angle_between(rb->transform().rotation(), engine::Quat::identity());
  EXPECT_EQ(y < 4.5f, GetParam().falls) << y;
  EXPECT_EQ(turned > 5.0f, GetParam().turns) << turned;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Constraints,
    ::testing::Values(
        ConstraintCase{"None", engine::RigidbodyConstraints::None, true, true},
        ConstraintCase{"PositionY", engine::RigidbodyConstraints::FreezePositionY, false, true},
        ConstraintCase{"Rotation", engine::RigidbodyConstraints::FreezeRotation, true, false},
        ConstraintCase{"All", engine::RigidbodyConstraints::FreezeAll, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ForceModesChangeVelocityAsDocumented) {
  Rigidbody* rb = crate({0, 5, 0});
  rb->use_gravity = false;
  rb->mass = 2;
  frames(1);
  rb->add_force({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
  rb->add_force({0, 0, 3}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().z, 3.0f, 1e-4f);
  rb->set_velocity({});
  // One second of force F on mass m: v = F t / m; an acceleration ignores the mass.
  for (int i = 0; i < 50; ++i) {
    rb->add_force({0, 4, 0});
    rb->add_force({0, 0, 1}, ForceMode::Acceleration);
    steps(1);
  }
  EXPECT_NEAR(rb->velocity().y, 2.0f, 0.02f);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 0.02f);
}

TEST_F(Bodies, ExplosionPushesAwayAndFadesWithDistance) {
  Rigidbody* near = crate({2, 0.5f, 0}, "Near");
  Rigidbody* far = crate({-4, 0.5f, 0}, "Far");
  Rigidbody* out = crate({0, 0.5f, 9}, "Out");
  for (Rigidbody* rb : {near, far, out}) rb->use_gravity = false;
  frames(1);
  for (Rigidbody* rb : {near, far, out})
    rb->add_explosion_force(50, {0, 0.5f, 0}, 5, 0, ForceMode::Impulse);
  EXPECT_GT(near->velocity().x, 0.0f);
  EXPECT_LT(far->velocity().x, 0.0f);
  EXPECT_GT(near->velocity().length(), far->velocity().length());
  EXPECT_EQ(out->velocity(), Vec3());
  // An upwards modifier lifts what it pushes.
  near->set_velocity({});
  near->add_explosion_force(50, {0, 0.5f, 0}, 5, 1, ForceMode::Impulse);
  EXPECT_GT(near->velocity().y, 0.0f);
}

TEST_F(Bodies, DragGravityKinematicAndConstantForce) {
  Rigidbody* dragged = crate({0, 5, 20}, "Dragged");
  dragged->use_gravity = false;
  dragged->drag = 1;
  dragged->set_velocity({10, 0, 0});  // kept until the body exists
  Rigidbody* kinematic = crate({5, 5, 0}, "Kinematic");
  kinematic->is_kinematic = true;
  Rigidbody* hover = crate({10, 5, 0}, "Hover");
  hover->game_object().add<engine::ConstantForce>()->force = {0, 9.81f, 0};
  Rigidbody* faller = crate({15, 5, 0}, "Faller");
  steps(50);
  // Drag takes drag * dt of the speed per step.
  EXPECT_NEAR(dragged->velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.05f);
  EXPECT_FLOAT_EQ(kinematic->transform().position().y, 5.0f);
  EXPECT_NEAR(hover->transform().position().y, 5.0f, 0.01f);
  EXPECT_LT(faller->transform().position().y, 1.0f);

  physics().set_gravity({});
  faller->set_velocity({});
  float y = faller->transform().position().y;
  steps(10);
  EXPECT_NEAR(faller->transform().position().y, y, 1e-4f);
}

TEST_F(Bodies, TransformMovesBodyAndTriggerSeesBodyFallThrough) {
  Rigidbody* rb = ball({0, 10, 0});
  auto* log = box("Gate", {0, 5, 0}, {2, 0.5f, 2}, true)->add<ContactRecorder>();
  frames(1);
  rb->transform().set_position({0, 7, 0});
  steps(1);
  EXPECT_LT(rb->transform().position().y, 7.0f);
  EXPECT_GT(rb->transform().position().y, 6.5f);
  seconds(2);
  EXPECT_EQ(log->count("enter:Ball"), 1);
  EXPECT_EQ(log->count("exit:Ball"), 1);
}

TEST_F(Bodies, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
  engine::GameObject* g = world.create("Lamp");
  g->transform().set_position({1, 0, 0});
  g->add<engine::BoxCollider>()->center = {0, 1, 0};
  auto* rb = g->add<Rigidbody>();
  rb->use_gravity = false;
  EXPECT_NEAR(rb->world_center_of_mass().y, 1.0f, 1e-5f);
  rb->set_center_of_mass({0, 0.25f, 0});
  EXPECT_NEAR(rb->world_center_of_mass().y, 0.25f, 1e-5f);
  steps(5);
  // Moving the centre leaves the object where it was.
  EXPECT_NEAR(g->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(g->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(Bodies, DisabledBodyLeavesItsCollidersStaticAndKeepsVelocity) {
  Rigidbody* rb = crate({0, 5, 0});
  rb->use_gravity = false;
  rb->set_velocity({1, 0, 0});
  steps(2);
  rb->set_enabled(false);
  EXPECT_EQ(rb->game_object().get<engine::Collider>()->attached_rigidbody(), nullptr);
  float x = rb->transform().position().x;
  steps(5);
  EXPECT_FLOAT_EQ(rb->transform().position().x, x);
  rb->set_enabled(true);
  EXPECT_EQ(rb->game_object().get<engine::Collider>()->attached_rigidbody(), rb);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

// A pooled copy's trip: its object (collider first, then body) switched off
// and on again. It must come back a moving body with its velocity, and leave
// nothing solid where it was switched on.
TEST_F(Bodies, PooledBodyComesBackMovingAndLeavesNothingWhereItStarted) {
  Rigidbody* rb = ball({0, 1, 0});
  rb->use_gravity = false;
  rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
  engine::GameObject& shot = rb->game_object();
  for (int trip = 0; trip < 3; ++trip) {
    SCOPED_TRACE(trip);
    shot.set_active(false);
    shot.transform().set_position({0, 1, 0});
    shot.set_active(true);
    if (trip == 0) rb->set_velocity({4, 0, 0});
    EXPECT_NEAR(rb->velocity().x, 4.0f, 1e-4f);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 3, 0}, Vec3::down(), 5, hit));
    EXPECT_EQ(hit.rigidbody(), rb);
    seconds(0.5);
    EXPECT_NEAR(shot.transform().position().x, 2.0f, 0.1f);
    EXPECT_FALSE(physics().raycast({0, 3, 0}, Vec3::down(), 5, hit))
        << "hit " << hit.game_object()->name();
  }
}

// Switches off the body of its object as the object wakes, after the
// collider before it and before the body after it.
class BodyOffOnEnable : public engine::Behaviour<BodyOffOnEnable> {
 public:
  void on_enable() override { game_object().get<Rigidbody>()->set_enabled(false); }
};

struct LostBodyCase {
  const char* name;
  bool destroyed;  // else switched off by a script as the object wakes
};

class LostBody : public Bodies, public ::testing::WithParamInterface<LostBodyCase> {};

// A collider whose object's body does not come after it as the object wakes
// is a static solid before any query or step meets it.
TEST_P(LostBody, LeavesTheColliderASolidStatic) {
  engine::GameObject* slab = world.create("Slab");
  slab->set_active(false);
  slab->add<engine::BoxCollider>()->size = {4, 0.5f, 4};
  if (GetParam().destroyed) {
    world.destroy(slab->add<Rigidbody>());
  } else {
    slab->add<BodyOffOnEnable>();
    slab->add<Rigidbody>();
  }
  slab->set_active(true);
  engine::RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 3, 0}, Vec3::down(), 5, hit));
  EXPECT_EQ(hit.game_object(), slab);
  EXPECT_EQ(hit.rigidbody(), nullptr);

  Rigidbody* rb = crate({0, 3, 0});
  auto* log = rb->game_object().add<ContactRecorder>();
  seconds(2);
  EXPECT_EQ(log->count("hit:Slab"), 1);
  EXPECT_NEAR(rb->transform().position().y, 0.75f, 0.05f);  // resting on it
}

INSTANTIATE_TEST_SUITE_P(Ways, LostBody,
                         ::testing::Values(LostBodyCase{"Destroyed", true},
                                           LostBodyCase{"SwitchedOffAsItWakes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Casts down where its object's own collider was, as the object goes out.
class CastOnDisable : public engine::Behaviour<CastOnDisable> {
 public:
  void on_disable() override {
    engine::RaycastHit hit;
    hit_something = physics().raycast({0, 3, 0}, Vec3::down(), 5, hit);
    if (hit_something) hit_name = hit.game_object()->name();
  }
  engine::PhysicsWorld& physics() { return world().service<engine::PhysicsWorld>(); }
  bool hit_something = false;
  std::string hit_name;
};

// A body going out with its object loses its own collider first; a query
// made in between, from a script switched off after that collider and before
// the body, must not meet the collider that has gone, under the name of the
// child collider that stays.
TEST_F(Bodies, QueryWhileABodyGoesOutMissesTheColliderAlreadyOff) {
  engine::GameObject* cart = world.create("Cart");
  cart->add<engine::BoxCollider>()->size = {1, 1, 1};
  auto* probe = cart->add<CastOnDisable>();
  Rigidbody* rb = cart->add<Rigidbody>();
  rb->use_gravity = false;
  engine::GameObject* side = world.create("Side");
  side->transform().set_parent(&cart->transform(), false);
  side->transform().set_local_position({3, 0, 0});
  side->add<engine::BoxCollider>()->size = {1, 1, 1};
  steps(1);

  cart->set_active(false);
  EXPECT_FALSE(probe->hit_something) << "hit " << probe->hit_name;
}

}  // namespace

namespace {

TEST(BodyHierarchy, ChildCollidersMoveWithTheParentBodyAndTearDownCleanly) {
  engine::World world;
  engine::GameObject* cart = world.create("Cart");
  cart->transform().set_position({0, 5, 0});
  auto* rb = cart->add<Rigidbody>();
  engine::GameObject* wheel = world.create("Wheel", &cart->transform());
  wheel->transform().set_local_position({1, 0, 0});
  auto* s = wheel->add<engine::SphereCollider>();
  EXPECT_EQ(s->attached_rigidbody(), rb);
  world.step_seconds(0.5);
  EXPECT_LT(wheel->transform().position().y, 4.5f);
  engine::RaycastHit hit;
  EXPECT_TRUE(world.service<engine::PhysicsWorld>().raycast(
      wheel->transform().position() + Vec3(0, 3, 0), Vec3::down(), 5, hit));
  EXPECT_EQ(hit.collider, s);
  // The world goes with the body still on the parent: nothing may dangle.
}

// A hit box on a guard's hand moves on his body when the hand moves, and
// moves back with it: each move is measured from where the body holds the
// box at that moment, not from where it was built.
TEST(BodyHierarchy, AChildSolidMovedAwayAndBackIsFoundWhereItIs) {
  engine::World world;
  engine::GameObject* guard = world.create("Guard");
  guard->add<Rigidbody>()->is_kinematic = true;
  auto* trunk = guard->add<engine::CapsuleCollider>();
  trunk->center = {0, 1, 0};
  engine::GameObject* hand = world.create("Hand", &guard->transform());
  hand->transform().set_local_position({2, 1, 0});
  auto* box = hand->add<engine::BoxCollider>();
  box->size = {0.5f, 0.5f, 0.5f};
  ASSERT_EQ(box->attached_rigidbody(), guard->get<Rigidbody>());
  auto& physics = world.service<engine::PhysicsWorld>();
  auto found_at = [&](Vec3 p) -> const engine::Collider* {
    engine::RaycastHit hit;
    if (!physics.raycast(p + Vec3(0, 3, 0), Vec3::down(), 5, hit)) return nullptr;
    return hit.collider;
  };
  const Vec3 out{2, 1, 0}, across{-2, 1, 0};
  world.step_frames(2);
  EXPECT_EQ(found_at(out), box);
  EXPECT_EQ(found_at(across), nullptr);
  for (int round = 0; round < 2; ++round) {
    hand->transform().set_local_position(across);
    world.step_frames(2);
    EXPECT_EQ(found_at(across), box) << round;
    EXPECT_EQ(found_at(out), nullptr) << round;
    hand->transform().set_local_position(out);
    world.step_frames(2);
    EXPECT_EQ(found_at(out), box) << round;
    EXPECT_EQ(found_at(across), nullptr) << round;
  }
}

}  // namespace

namespace {

// A bullet-sized swept sphere against the two things a shot must stop at: a
// thin wall and a guard walking across its path (a kinematic capsule that the
// guard's agent carries).
struct SweptCase {
  const char* name;
  bool walkingGuard;
  float speed;
};

class SweptShots : public vtest::PhysicsTest, public ::testing::WithParamInterface<SweptCase> {};

TEST_P(SweptShots, ReportCollisionEnterAndStopAtTheTarget) {
  const SweptCase& c = GetParam();
  const float targetZ = 10;
  engine::GameObject* target = nullptr;
  if (c.walkingGuard) {
    target = capsule("Guard", {-0.3f, 0, targetZ});
    target->add<Rigidbody>()->is_kinematic = true;
  } else {
    target = box("Wall", {0, 1, targetZ}, {4, 4, 0.1f});
  }
  auto* target_log = target->add<ContactRecorder>();

  engine::GameObject* shot = sphere("Shot", {0, 1, 0}, 0.05f, false);
  auto* rb = shot->add<Rigidbody>();
  rb->use_gravity = false;
  rb->collision_detection = engine::CollisionDetection::Continuous;
  auto* shot_log = shot->add<ContactRecorder>();
  rb->set_velocity({0, 0, c.speed});

  const float walk = 1.2f;  // a guard's patrol speed, sideways across the shot
  bool hit = false;
  for (int frame = 0; frame < 60 && !hit; ++frame) {
    if (c.walkingGuard) {
      engine::Vec3 p = target->transform().position();
      target->transform().set_position({p.x + walk * world.time().delta_time(), p.y, p.z});
    }
    world.step();
    hit = shot_log->count("hit:" + target->name()) > 0;
    // Never past the target's far side, in any frame.
    ASSERT_LT(shot->transform().position().z, targetZ + 0.45f)
        << "frame " << frame << " guard x " << target->transform().position().x;
  }
  EXPECT_TRUE(hit);
  EXPECT_EQ(target_log->count("hit:Shot"), 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, SweptShots,
                         ::testing::Values(SweptCase{"Wall40", false, 40},
                                           SweptCase{"Wall100", false, 100},
                                           SweptCase{"WalkingGuard40", true, 40},
                                           SweptCase{"WalkingGuard100", true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kinematic body's velocity is its move over the last step: none from the
// first step it stands still, however it moved before, and its new move's
// from the step it moves again, back to where it stood or on.
TEST_F(Bodies, KinematicBodyVelocityIsItsLastStepsMove) {
  Rigidbody* paddle = crate({0, 5, 0}, "Paddle");
  paddle->is_kinematic = true;
  steps(3);
  const float dt = world.time().fixed_delta_time();
  const float xs[] = {0, 0.1f, 0.1f, 0, 0, 0, 0.3f, 0.3f, 0.3f, 0.2f};
  for (float x : xs) {
    const float from = paddle->transform().position().x;
    paddle->transform().set_position({x, 5, 0});
    steps(1);
    SCOPED_TRACE(testing::Message() << "from " << from << " to " << x);
    if (x == from)
      EXPECT_EQ(paddle->velocity(), Vec3());
    else
      EXPECT_NEAR(paddle->velocity().x, (x - from) / dt, 1e-3f);
  }
}

TEST_F(Bodies, FrozenGravityFreeBodyMeetsAWalkingKinematicGuardAndStaysPut) {
  // A blast volume must hear the guards that walk into it, and a kinematic
  // guard meets only simulated bodies: so the blast is simulated, frozen.
  engine::GameObject* blast = sphere("Blast", {0, 1, 0}, 1.0f, false);
  auto* rb = blast->add<Rigidbody>();
  rb->use_gravity = false;
  rb->constraints = engine::RigidbodyConstraints::FreezeAll;
  auto* blast_log = blast->add<ContactRecorder>();
  engine::GameObject* guard = capsule("Guard", {-3, 0, 0});
  guard->add<Rigidbody>()->is_kinematic = true;
  seconds(2);  // long enough for a resting body to fall asleep
  ASSERT_EQ(blast_log->count("hit:Guard"), 0);
  ASSERT_TRUE(until(
      [&] {
        engine::Vec3 p = guard->transform().position();
        guard->transform().set_position({p.x + 2 * world.time().delta_time(), 0, 0});
        return blast_log->count("hit:Guard") > 0;
      },
      2));
  EXPECT_NEAR(engine::distance(blast->transform().position(), {0, 1, 0}), 0, 1e-4f);
}

}  // namespace
