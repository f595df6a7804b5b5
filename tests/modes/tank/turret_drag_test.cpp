// The one-stick scheme's turret drag: a second finger dragged across the
// screen turns the turret, followed by its finger id while other fingers
// come and go; the rotation monitor learns left first, then right.
#include <gtest/gtest.h>

#include <vector>

#include "modes/tank/morlun_turret_rotation_monitor.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

constexpr int kDrag = 5;
constexpr float kY = 800;

class TurretDrag : public vtest::TankLevelTest {
 protected:
  void SetUp() override {
    TankLevelTest::SetUp();
    load_and_fly_in();
    SingleJoyStickController::OnTurnTurretRight.add([this](float v) { rights.push_back(v); });
    SingleJoyStickController::OnTurnTurretLeft.add([this](float v) { lefts.push_back(v); });
    monitor = make("TurretMonitor")->add<MorlunTurretRotationMonitor>();
    hands().touch_begin(kDrag, {x, kY});
    frames(1);
  }
  float yaw() { return ship()->toFollow->transform().euler_angles().y; }
  // Drags by `a` pixels in one frame.
  void drag(float a) {
    x += a;
    hands().touch_move(kDrag, {x, kY});
    frames(1);
  }

  float x = 1200;
  std::vector<float> rights, lefts;
  MorlunTurretRotationMonitor* monitor = nullptr;
};

TEST_F(TurretDrag, APixelTurnsNothingAndAQuarterOfTheScreenGivesTheFullStep) {
  float before = yaw();
  drag(1);
  EXPECT_FLOAT_EQ(yaw(), before);
  EXPECT_TRUE(rights.empty());
  drag(480);
  EXPECT_NEAR(engine::mathf::delta_angle(before, yaw()), 0.5f, 1e-3f);
  ASSERT_EQ(rights.size(), 1u);
  EXPECT_FLOAT_EQ(rights[0], 1);
  drag(-960);  // more than a quarter: still one full step
  EXPECT_NEAR(engine::mathf::delta_angle(before, yaw()), 0, 1e-3f);
  ASSERT_EQ(lefts.size(), 1u);
  EXPECT_FLOAT_EQ(lefts[0], -1);
}

TEST_F(TurretDrag, TheMonitorLearnsLeftFirstThenRight) {
  drag(96);  // right before left is not counted
  EXPECT_FALSE(monitor->IsRightDone);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(monitor->IsLeftDone) << "after " << i << " left drags";
    drag(-48);  // -0.1
  }
  EXPECT_TRUE(monitor->IsLeftDone);
  drag(96);  // 0.2
  EXPECT_FALSE(monitor->IsRightDone);
  drag(48);  // 0.1
  EXPECT_TRUE(monitor->IsRightDone);
}

TEST_F(TurretDrag, AnotherFingerComingAndGoingMidDragMovesNothing) {
  float before = yaw();
  hands().touch_begin(9, {1500, 600});
  frames(1);
  hands().touch_move(9, {1900, 600});
  frames(1);
  hands().touch_end(9, {1900, 600});
  frames(2);
  EXPECT_FLOAT_EQ(yaw(), before);
  // The drag goes on with its own finger, now first in the touch list.
  drag(240);
  EXPECT_NEAR(engine::mathf::delta_angle(before, yaw()), 0.25f, 1e-3f);
  // Lifting the drag's finger frees the drag; the next finger down takes it.
  hands().touch_end(kDrag, {x, kY});
  frames(1);
  EXPECT_EQ(ship()->game_object().get<SingleJoyStickController>()->myFingerId, -1);
  hands().touch_begin(7, {1000, kY});
  frames(1);
  EXPECT_EQ(ship()->game_object().get<SingleJoyStickController>()->myFingerId, 7);
}

TEST_F(TurretDrag, InTheEditorTheMouseDragsTheTurretWhileTheStickIsFree) {
  auto* scheme = ship()->game_object().get<SingleJoyStickController>();
  scheme->useMouse = true;
  hands().touch_end(kDrag, {x, kY});
  frames(1);
  float before = yaw();
  hands().mouse_down(0, {1000, 500});
  frames(1);
  EXPECT_TRUE(scheme->isMouseDown);
  hands().mouse_move({1240, 500});
  frames(1);
  EXPECT_NEAR(engine::mathf::delta_angle(before, yaw()), 0.25f, 1e-3f);
  hands().mouse_up(0, {1240, 500});
  frames(1);
  hands().mouse_move({1700, 500});
  frames(1);
  EXPECT_NEAR(engine::mathf::delta_angle(before, yaw()), 0.25f, 1e-3f);
}

}  // namespace
