// The on-screen sticks: values inside the unit circle, 0 once released or
// disabled, their axes read through Input, and one-frame press and release.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/joystick.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Input;
using engine::InputDriver;
using engine::Joystick;
using engine::Vec2;

class JoystickTest : public vtest::SceneTest {
 protected:
  void SetUp() override {
    // Both widgets exist before each test, so the sticks' axes are read through them. The
    // widget-free route has its own test at the end.
    move = Joystick::add_move_stick(*make("MoveStick"));
    fire = Joystick::add_fire_stick(*make("FireStick"));
  }
  Input& input() { return world.service<Input>(); }
  InputDriver& driver() { return world.service<InputDriver>(); }
  Joystick* move = nullptr;
  Joystick* fire = nullptr;
};

TEST_F(JoystickTest, AxesReadTheStickAndFallToZeroOnRelease) {
  driver().stick("move", {0.3f, -0.4f});
  driver().stick("fire", {0, 1});
  frames(1);
  // Compared exactly: a value inside the unit circle passes through unchanged. Up to release each
  // stick keeps its value without further calls.
  EXPECT_EQ(move->value(), Vec2(0.3f, -0.4f));
  EXPECT_FLOAT_EQ(input().get_axis("Horizontal"), 0.3f);
  EXPECT_FLOAT_EQ(input().get_axis("Vertical"), -0.4f);
  EXPECT_FLOAT_EQ(input().get_axis("FiringY"), 1);
  EXPECT_EQ(input().get_axis("FiringX"), 0);

  driver().release_stick("move");
  frames(1);
  EXPECT_EQ(move->value(), Vec2());
  EXPECT_FALSE(move->is_pressed());
  EXPECT_EQ(input().get_axis("Horizontal"), 0);
  EXPECT_EQ(input().get_axis("Vertical"), 0);
  EXPECT_FLOAT_EQ(input().get_axis("FiringY"), 1);  // the other stick is still held
}

TEST_F(JoystickTest, ValuesStayInsideTheUnitCircle) {
  struct Case {
    Vec2 in, out;
  };
  // Values outside the circle are shortened but keep their direction: (3, 4) has length 5 and
  // becomes (0.6, 0.8). Values inside are not stretched to length 1. One NaN component makes the
  // whole value zero.
  const Case cases[] = {
      {{3, 4}, {0.6f, 0.8f}},
      {{-2, 0}, {-1, 0}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}},
      {{std::nanf(""), 0.2f}, {0, 0}},
  };
  for (const Case& c : cases) {
    driver().stick("move", c.in);
    frames(1);
    EXPECT_NEAR(move->value().x, c.out.x, 1e-6f);
    EXPECT_NEAR(move->value().y, c.out.y, 1e-6f);
    // The small allowance covers float rounding when a value is brought back to length 1.
    EXPECT_LE(move->value().length(), 1.0f + 1e-6f);
  }
}

TEST_F(JoystickTest, DisabledStickReadsZeroAndLetsGo) {
  driver().stick("move", {0.5f, 0.5f});
  frames(1);
  move->set_enabled(false);
  // No frame has run since the stick was disabled, so value, axis and release flag must all change
  // at once.
  EXPECT_EQ(move->value(), Vec2());
  EXPECT_EQ(input().get_axis("Horizontal"), 0);  // the hidden widget owns its axes
  EXPECT_TRUE(move->released_this_frame());
  move->set_enabled(true);
  // The driver never released the stick, yet enabling it again does not bring back the old value.
  frames(1);
  EXPECT_EQ(move->value(), Vec2());  // a new touch is needed
  driver().stick("move", {0.5f, 0.5f});
  frames(1);
  EXPECT_FLOAT_EQ(input().get_axis("Horizontal"), 0.5f);

  // Deactivating the whole object must silence the axes just as disabling the component does.
  move->game_object().set_active(false);
  EXPECT_EQ(input().get_axis("Horizontal"), 0);
}

TEST_F(JoystickTest, PressAndReleaseShowForExactlyOneFrame) {
  driver().stick("fire", {1, 0});
  frames(1);
  EXPECT_TRUE(fire->pressed_this_frame());
  driver().stick("fire", {0, 1});  // moving is not pressing again
  frames(1);
  EXPECT_FALSE(fire->pressed_this_frame());
  EXPECT_TRUE(fire->is_pressed());
  driver().release_stick("fire");
  // Pressed and released flags each last one frame: the release shows here and is gone after the
  // next step.
  frames(1);
  EXPECT_TRUE(fire->released_this_frame());
  frames(1);
  EXPECT_FALSE(fire->released_this_frame());
}

TEST(JoystickWithoutWidget, SticksFeedTheirUsualAxesWhenNoWidgetExists) {
  // Uses a bare world with no stick objects in it. The driver then maps "move" and "fire" to their
  // axes directly, and release still brings the axis back to 0.
  engine::World world;
  auto& drv = world.service<InputDriver>();
  auto& in = world.service<Input>();
  drv.stick("move", {-0.7f, 0.1f});
  drv.stick("fire", {0.2f, 0});
  world.step();
  EXPECT_FLOAT_EQ(in.get_axis("Horizontal"), -0.7f);
  EXPECT_FLOAT_EQ(in.get_axis("FiringX"), 0.2f);
  drv.release_stick("move");
  world.step();
  EXPECT_EQ(in.get_axis("Horizontal"), 0);
}

}  // namespace
