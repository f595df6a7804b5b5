// Hinge joints and a body's inertia tensor: a door leaf pushed at its free
// edge turns about its hinge and keeps the hinge where it was; without the
// joint the same push carries it away; a heavier tensor turns more slowly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace vtest {
namespace {

class Joints : public PhysicsTest {
 protected:
  // A 1 m wide leaf, its hinge on its left edge; no gravity so only the push moves it.
  engine::Rigidbody* leaf(engine::Vec3 at) {
    door = box("Leaf", at, {1, 2, 0.1f});
    auto* body = door->add<engine::Rigidbody>();
    body->use_gravity = false;
    body->angular_drag = 0;
    return body;
  }
  engine::Vec3 hingePoint() const { return door->transform().transform_point({-0.5f, 0, 0}); }
  void pushFreeEdge(engine::Rigidbody& body) {
    body.add_force_at_position({0, 0, 2}, door->transform().transform_point({0.5f, 0, 0}),
                               engine::ForceMode::Impulse);
  }
  engine::GameObject* door = nullptr;
};

TEST_F(Joints, AHingedLeafTurnsAboutItsHingeAndLetsGoWhenTheJointGoes) {
  engine::Rigidbody* body = leaf({0, 1, 0});
  auto* hinge = door->add<engine::HingeJoint>();
  hinge->anchor = {-0.5f, 0, 0};
  hinge->axis = {0, 1, 0};
  steps(1);
  ASSERT_TRUE(hinge->holding());
  const engine::Vec3 fixed = hingePoint();
  pushFreeEdge(*body);
  steps(25);
  EXPECT_LT((hingePoint() - fixed).length(), 0.03f) << "the hinge stays put";
  EXPECT_GT(std::fabs(hinge->angle()), 20) << "the leaf has swung";
  const engine::Vec3 e = door->transform().euler_angles();
  EXPECT_NEAR(std::fabs(engine::mathf::delta_angle(e.y, 0)), std::fabs(hinge->angle()), 1);
  EXPECT_NEAR(std::fabs(engine::mathf::delta_angle(e.x, 0)), 0, 0.5) << "only about its axis";

  world.destroy(hinge);
  steps(2);
  const engine::Vec3 freed = hingePoint();
  pushFreeEdge(*body);
  body->add_force({0, 0, 3}, engine::ForceMode::VelocityChange);
  steps(25);
  EXPECT_GT((hingePoint() - freed).length(), 0.5f) << "nothing holds it any more";
}

TEST_F(Joints, ADisabledJointHoldsNothingAndAJointWithoutABodyNeverHolds) {
  engine::Rigidbody* body = leaf({0, 1, 0});
  auto* hinge = door->add<engine::HingeJoint>();
  hinge->anchor = {-0.5f, 0, 0};
  steps(1);
  hinge->set_enabled(false);
  steps(1);
  EXPECT_FALSE(hinge->holding());
  EXPECT_EQ(hinge->angle(), 0);
  body->add_force({0, 0, 3}, engine::ForceMode::VelocityChange);
  steps(25);
  EXPECT_GT(door->transform().position().z, 1) << "the leaf moves off whole";

  engine::GameObject* bare = box("Bare", {5, 1, 0}, {1, 1, 1});
  auto* loose = bare->add<engine::HingeJoint>();
  steps(2);
  EXPECT_FALSE(loose->holding());
  // A body that comes later is taken hold of.
  bare->add<engine::Rigidbody>()->use_gravity = false;
  steps(1);
  EXPECT_TRUE(loose->holding());
  world.destroy(bare);
  steps(2);  // the joint and its body go together without harm
}

TEST_F(Joints, TheInertiaTensorDefaultsToTheShapesAndASetOneTurnsSlower) {
  engine::Rigidbody* body = leaf({0, 1, 0});
  body->mass = 12;
  steps(1);
  // A box's moments: m (b^2 + c^2) / 12 about each axis.
  const engine::Vec3 shape = body->inertia_tensor();
  EXPECT_NEAR(shape.x, 2 * 2 + 0.1f * 0.1f, 0.05f);
  EXPECT_NEAR(shape.y, 1 + 0.1f * 0.1f, 0.05f);
  EXPECT_NEAR(shape.z, 1 + 2 * 2, 0.05f);

  body->add_torque({0, 1, 0}, engine::ForceMode::Impulse);
  steps(1);
  const float freeSpin = body->angular_velocity().y;
  EXPECT_NEAR(freeSpin, 1 / shape.y, 0.05f);

  body->set_angular_velocity({0, 0, 0});
  body->set_inertia_tensor({10, 10, 10});
  EXPECT_EQ(body->inertia_tensor(), engine::Vec3(10, 10, 10));
  body->add_torque({0, 1, 0}, engine::ForceMode::Impulse);
  steps(1);
  EXPECT_NEAR(body->angular_velocity().y, 0.1f, 0.01f) << "ten times the resistance";

  body->reset_inertia_tensor();
  steps(1);
  EXPECT_NEAR(body->inertia_tensor().y, shape.y, 0.05f);
}

}  // namespace
}  // namespace vtest
