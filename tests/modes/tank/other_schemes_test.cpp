// The two-stick and bare-thumb schemes in the yard: which track torques a
// push of each stick or a thumb's drag asks for, and fingers followed by id.
#include <gtest/gtest.h>

#include "modes/tank/tmp_joy_control.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

using engine::Vec2;

class OtherSchemes : public vtest::TankLevelTest {
 protected:
  void SetUp() override {
    TankLevelTest::SetUp();
    load_and_fly_in();
  }
  void select(int scheme) {
    world.find_object_of_type<TmpJoyControl>()->setControl(scheme);
    frames(1);
  }
  float yaw() { return ship()->toFollow->transform().euler_angles().y; }
  std::pair<float, float> tracks() { return {ship()->speedLeft, ship()->speedRight}; }
};

TEST_F(OtherSchemes, TwoSticksDriveByForceAndDirectionAndTurnTheTurretPastThirty) {
  select(1);
  ASSERT_TRUE(world.find("DoubleJoystick"));  // shown with its scheme
  ASSERT_TRUE(world.find("DriveStick"));
  const Vec2 left{288, 270}, right{1632, 270};
  struct Case {
    const char* what;
    Vec2 push;  // of the stick's travel
    float speedLeft, speedRight;
  };
  const float F = ship()->forwardTorque, B = ship()->backwardTorque;
  const Case cases[] = {
      {"barely pushed: idle", {0.1f, 0.1f}, 0, 0},
      {"forward", {0, 0.9f}, F, F},
      {"right", {0.9f, 0}, F * 1.05f, -F},
      {"forward and left: the turn wins", {-0.7f, 0.7f}, -F, F * 1.05f * 1.1f},
      {"back", {0, -0.9f}, -B, -B},
  };
  hands().touch_begin(1, left);
  frames(1);
  for (const Case& c : cases) {
    hands().touch_move(1, left + c.push * 120);
    frames(1);
    EXPECT_NEAR(tracks().first, c.speedLeft, 1e-2f) << c.what;
    EXPECT_NEAR(tracks().second, c.speedRight, 1e-2f) << c.what;
  }
  float before = yaw();
  hands().touch_begin(2, right);
  frames(1);
  hands().touch_move(2, right + Vec2{100, 0});
  frames(3);
  EXPECT_GT(engine::mathf::delta_angle(before, yaw()), 0.4f);
}

TEST_F(OtherSchemes, ThumbsDriveFromWhereTheyBeganAndAreFollowedByFingerId) {
  select(2);
  // Factors of a 1920 x 1080 screen: 96 px to turn the turret or the hull, 67 px to drive.
  const Vec2 left{400, 500}, right{1500, 500};
  hands().touch_begin(1, right);  // first in the list
  hands().touch_begin(2, left);
  frames(1);
  hands().touch_move(2, left + Vec2{0, 80});
  frames(1);
  EXPECT_EQ(tracks(), (std::pair<float, float>{ship()->forwardTorque, ship()->forwardTorque}));
  // The right thumb lifts, the left becomes first in the list: still the left thumb.
  hands().touch_end(1, right);
  frames(1);
  hands().touch_move(2, left + Vec2{0, -80});
  frames(1);
  EXPECT_EQ(tracks().first, -ship()->backwardTorque);
  float before = yaw();
  hands().touch_begin(3, right);
  frames(1);
  hands().touch_move(3, right + Vec2{-120, 0});
  frames(4);
  EXPECT_LT(engine::mathf::delta_angle(before, yaw()), -1.5f);  // 0.5 degrees a frame, left
  hands().touch_end(2, left);
  frames(1);
  EXPECT_EQ(tracks(), (std::pair<float, float>{0, 0}));
}

}  // namespace
