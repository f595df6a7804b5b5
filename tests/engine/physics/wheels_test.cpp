/*
 * Checks how wheel colliders carry, drive, brake and steer a rigid body. SetUp builds a floor
 * whose top is at y = 0 and a cart with four wheels; each test then sets torque, brake or
 * steering, lets simulated time pass and reads the body and the wheels. Tests that loop over
 * several cases call settle first, because the cart is shared within a test and would otherwise
 * start from the last case's motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Rigidbody;
using engine::Vec3;
using engine::WheelCollider;

// A four-wheeled cart on a wide floor: a 2 x 0.5 x 3 box of 400 kg whose
// wheels hang 0.3 m below its corners.
class Wheels : public vtest::PhysicsTest {
 protected:
  void SetUp() override {
    box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    engine::GameObject* hull = box("Cart", {0, 1.0f, 0}, {2, 0.5f, 3});
    body = hull->add<Rigidbody>();
    body->mass = 400;
    // The two front corners (+z) come first, because steer() turns wheels[0] and wheels[1] and the
    // last test disables the same pair.
    const Vec3 corners[] = {
        {-1, -0.3f, 1.2f}, {1, -0.3f, 1.2f}, {-1, -0.3f, -1.2f}, {1, -0.3f, -1.2f}};
    for (Vec3 c : corners) {
      engine::GameObject* g = world.create("Wheel", &hull->transform());
      g->transform().set_local_position(c);
      auto* w = g->add<WheelCollider>();
      w->radius = 0.4f;
      wheels.push_back(w);
    }
  }
  void drive(float torque, float brake = 0) {
    for (WheelCollider* w : wheels) {
      w->motor_torque = torque;
      w->brake_torque = brake;
    }
  }
  void steer(float angle) {
    wheels[0]->steer_angle = angle;
    wheels[1]->steer_angle = angle;
  }
  // Back at the start, standing, wheels straight and idle.
  void settle(double for_seconds) {
    body->transform().set_position({0, 1, 0});
    body->transform().set_rotation(engine::Quat::identity());
    body->set_velocity({});
    body->set_angular_velocity({});
    drive(0);
    steer(0);
    seconds(for_seconds);
  }
  float speed_forward() const { return engine::dot(body->velocity(), body->transform().forward()); }

  Rigidbody* body = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, SuspensionCarriesTheBodyClearOfTheGround) {
  seconds(3);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->is_grounded());
  // The hull is 0.5 m high, so its underside lies 0.25 m below its centre, which makes this value
  // the ground clearance.
  float bottom = body->transform().position().y - 0.25f;
  EXPECT_GT(bottom, 0.1f);  // the hull never touches the floor
  EXPECT_LT(bottom, 0.8f);
  EXPECT_NEAR(body->velocity().length(), 0.0f, 0.05f);
  for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
}

TEST_F(Wheels, MotorTorqueDrivesForwardOrBackWithSignedRpm) {
  struct Case {
    float torque;
    float sign;
  };
  for (Case c : {Case{300, 1}, Case{-300, -1}}) {
    SCOPED_TRACE(c.torque);
    settle(2);
    drive(c.torque);
    seconds(2);
    EXPECT_GT(speed_forward() * c.sign, 1.0f);
    for (WheelCollider* w : wheels) {
      // At the least speed accepted above, 1 m/s, a 0.4 m wheel turns at 2.5 rad/s, about 24 rpm,
      // so 20 leaves room for a little slip.
      EXPECT_GT(w->rpm() * c.sign, 20.0f);
      // Rolling: the spin matches the ground speed under the wheel.
      EXPECT_NEAR(w->rpm(), speed_forward() / 0.4f * 60 / (2 * engine::kPi), 3.0f);
    }
    EXPECT_NEAR(body->transform().position().x, 0.0f, 0.2f);  // straight on
  }
}

TEST_F(Wheels, BrakeStopsARollingBodyAndNeverReversesIt) {
  seconds(1);
  drive(400);
  seconds(2);
  ASSERT_GT(speed_forward(), 1.5f);
  drive(0, 2000);
  ASSERT_TRUE(until([&] { return std::fabs(speed_forward()) < 0.05f; }, 3));
  // The brake stays on for another second, so a brake that pushed past zero would show here as
  // backward motion.
  seconds(1);
  EXPECT_GT(speed_forward(), -0.05f);
  for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
}

TEST_F(Wheels, SteeredFrontWheelsTurnTheBody) {
  struct Case {
    float angle;
    float side;  // +1: ends up to the right (+x)
  };
  for (Case c : {Case{20, 1}, Case{-20, -1}}) {
    SCOPED_TRACE(c.angle);
    settle(1);
    steer(c.angle);
    drive(300);
    seconds(3);
    EXPECT_GT(body->transform().position().x * c.side, 0.5f);
    // Measures the heading as a signed turn from 0, so a left turn given as 340 degrees counts as
    // -20.
    float yaw = engine::mathf::delta_angle(0, body->transform().euler_angles().y);
    EXPECT_GT(yaw * c.side, 10.0f);
  }
}

TEST_F(Wheels, AWheelOffTheGroundSpinsUpUnderItsMotorAndStopsUnderItsBrake) {
  body->is_kinematic = true;
  body->transform().set_position({0, 10, 0});
  drive(50);
  steps(10);
  for (WheelCollider* w : wheels) {
    EXPECT_FALSE(w->is_grounded());
    EXPECT_GT(w->rpm(), 50.0f);  // 50 N m on 1.6 kg m² for 0.2 s: 60 rpm
  }
  drive(0, 50);
  steps(12);
  // Braking at the motor's torque needs 10 steps to undo the 10 driven ones; the two extra steps
  // show that the spin stays at exactly zero and doesn't swing past it.
  for (WheelCollider* w : wheels) EXPECT_EQ(w->rpm(), 0.0f);
  drive(-50);
  steps(2);
  for (WheelCollider* w : wheels) EXPECT_LT(w->rpm(), 0.0f);
}

TEST_F(Wheels, ADisabledWheelStopsCarryingItsCorner) {
  seconds(2);
  float level = body->transform().position().y;
  wheels[0]->set_enabled(false);
  wheels[1]->set_enabled(false);
  seconds(2);
  EXPECT_FALSE(wheels[0]->is_grounded());
  // The front drops onto the floor: the nose sinks below the tail.
  Vec3 nose = body->transform().transform_point({0, 0, 1.5f});
  Vec3 tail = body->transform().transform_point({0, 0, -1.5f});
  EXPECT_LT(nose.y, tail.y - 0.1f);
  EXPECT_LT(nose.y, level);
}

}  // namespace
