// The vehicle in the yard: the one-stick scheme's torque, brake, steering and
// speed limit on real wheels, the track torques of the other schemes, the
// keyboard's fire key and the scheme switch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "modes/tank/bullet.h"
#include "modes/tank/camera_effects.h"
#include "modes/tank/control_schemes.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/tmp_joy_control.h"
#include "tests/modes/tank/tank_fixture.h"

namespace {

using engine::Vec2;

// Drives the vehicle in the loaded level after the intro flight, with one finger already resting
// on the centre of the stick. Cases move that finger, press keys or buttons, or call the ship
// controller directly, then run frames or physics steps and read the torques. The controller's own
// values can be read after a frame, while the case that reads torques from the wheel colliders
// also waits for a physics step. Cases that drive without the stick lift the finger first where
// its input would interfere.
constexpr int kStickFinger = 1;

class TankDrive : public vtest::TankLevelTest {
 protected:
  void SetUp() override {
    TankLevelTest::SetUp();
    load_and_fly_in();
    stick = world.find_object_of_type<engine::TouchStick>();
    // The middle of the stick's touch area, used as the zero point from which hold() measures its
    // pushes.
    centre = (stick->area_min + stick->area_max) * 0.5f;
    hands().touch_begin(kStickFinger, centre);
    // The touch has to be seen for a frame at the centre before it moves, so that later moves
    // count as a drag from there.
    frames(1);
  }
  // Holds the stick at (x, y) of its unit circle.
  void hold(float x, float y) {
    // Scaled by the radius, so hold(0, 1) is a full push. The finger stays down, and the push
    // lasts until the next hold() or touch_end().
    hands().touch_move(kStickFinger, centre + Vec2{x, y} * stick->radius);
  }
  int live_rockets() { return static_cast<int>(world.find_objects_of_type<Bullet>().size()); }

  engine::TouchStick* stick = nullptr;
  Vec2 centre;
};

TEST_F(TankDrive, FullStickDrivesUntilTheLeftMiddleWheelReachesItsLimitEachWay) {
  struct Case {
    const char* what;
    float y;
    float torque;  // while under the limit
    // The limits include their end value and differ by direction: torque is already zero at 10 rpm
    // forward and at -5 rpm in reverse.
    bool (*over)(float rpm);
  };
  const Case cases[] = {
      {"forward", 1, 550, [](float r) { return r >= 10; }},
      {"reverse", -1, -550, [](float r) { return r <= -5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hold(0, c.y);
    // Counts the frames seen on each side of the limit. Without them the loop could pass having
    // checked nothing.
    int driven = 0, cut = 0;
    for (int f = 0; f < 240; ++f) {
      frames(1);
      float r = rpm_left_middle();
      // The torque this frame was decided on this frame's rpm.
      if (c.over(r)) {
        EXPECT_EQ(ship()->t_speed, 0) << "at " << r << " rpm";
        ++cut;
      } else if (c.y > 0 ? r >= 0 : r <= 0) {
        // Frames in which the wheel still rolls against the stick match neither branch, because
        // braking applies there and not the plain drive torque.
        EXPECT_EQ(ship()->t_speed, c.torque) << "at " << r << " rpm";
        ++driven;
      }
    }
    EXPECT_GT(driven, 0);
    EXPECT_GT(cut, 0) << "the limit was never reached";
    hold(0, 0);
    // Three seconds with the stick centred let the vehicle slow down before the next direction is
    // tried.
    seconds(3);
  }
}

TEST_F(TankDrive, PullingBackWhileRollingForwardBrakesWithAReverseTorque) {
  hold(0, 1);
  // Enough forward speed is needed for the wheel to be still rolling forward one frame after the
  // stick is reversed; the assertion below confirms it.
  ASSERT_TRUE(until([&] { return rpm_left_middle() > 5; }, 5));
  hold(0, -1);
  frames(1);
  ASSERT_GT(rpm_left_middle(), 0);
  EXPECT_EQ(ship()->t_brake, 550);
  EXPECT_EQ(ship()->t_speed, -550);
  // The values decided in the frame reach the wheel colliders in a physics step. One front and one
  // back wheel, on opposite sides, stand for the set.
  steps(1);
  for (auto* w : {ship()->leftFront.get(), ship()->rightBack.get()}) {
    EXPECT_EQ(w->brake_torque, 550);
    EXPECT_EQ(w->motor_torque, -550);
  }
}

TEST_F(TankDrive, OnlyAStickPastThreeTenthsSteersTheBackWheels) {
  struct Case {
    float x;
    float angle;
  };
  // Past 0.3 the angle is -10 times the stick: -0.5 gives 5 and 0.8 gives -8. The sign is reversed
  // because the steering is done at the back. 0.2 and -0.25 fall inside the dead zone and give 0.
  for (Case c : {Case{0.2f, 0}, Case{-0.5f, 5}, Case{0.8f, -8}, Case{-0.25f, 0}}) {
    SCOPED_TRACE(c.x);
    hold(c.x, 0);
    frames(1);
    EXPECT_NEAR(ship()->leftBack->steer_angle, c.angle, 1e-4f);
    EXPECT_NEAR(ship()->rightBack->steer_angle, c.angle, 1e-4f);
    EXPECT_EQ(ship()->leftFront->steer_angle, 0);
    EXPECT_EQ(ship()->rightMiddle->steer_angle, 0);
  }
}

TEST_F(TankDrive, TheVehicleCrossesTheYardStraightUnderAFullStick) {
  engine::Vec3 from = ship()->transform().position();
  hold(0, 1);
  // The wheel speed limit keeps the vehicle slow: 30 units in a minute is an average of half a
  // unit a second.
  seconds(60);
  engine::Vec3 to = ship()->transform().position();
  EXPECT_GT(to.z - from.z, 30);  // from the south gate past the middle of the yard
  EXPECT_LT(std::fabs(to.x - from.x), 2.0f);
  EXPECT_NEAR(to.y, from.y, 0.5f);  // on its wheels, not on its belly
}

TEST_F(TankDrive, TrackTorquesOfTheOtherSchemesAreNotMirrorImagesAndFlipInReverse) {
  ShipController* s = ship();
  s->forwardTorque = 500;
  struct Case {
    const char* what;
    bool backward;
    void (ShipController::*move)();
    float left, right;
  };
  // With a torque of 500 the faster track gets 500 * 1.05 = 525 in a right turn, and 525 * 1.1 =
  // 577.5 in a left one, while the other track gets a plain 500 the opposite way. Going backward
  // flips the signs and still uses forwardTorque for the size.
  const Case cases[] = {
      {"left", false, &ShipController::moveLeft, -500, 577.5f},
      {"right", false, &ShipController::moveRight, 525, -500},
      {"left, backward", true, &ShipController::moveLeft, 500, -577.5f},
      {"right, backward", true, &ShipController::moveRight, -525, 500},
  };
  for (const Case& c : cases) {
    s->backward = c.backward;
    (s->*c.move)();
    EXPECT_NEAR(s->speedLeft, c.left, 1e-3f) << c.what;
    EXPECT_NEAR(s->speedRight, c.right, 1e-3f) << c.what;
  }
}

TEST_F(TankDrive, TrackTorquesHalveWhileAMiddleWheelTurnsFasterThanSeventyRpm) {
  // The finger is lifted so that the stick scheme has no touch to act on while the track torques
  // are set by hand.
  hands().touch_end(kStickFinger, centre);
  ShipController* s = ship();
  auto* body = s->game_object().get<engine::Rigidbody>();
  // A kinematic body hangs where it is put, so the wheels meet no ground and can pass 70 rpm.
  body->is_kinematic = true;
  s->transform().set_position({0, 10, 0});  // wheels spin freely in the air
  frames(2);
  s->moveForward();
  ASSERT_TRUE(until([&] { return std::fabs(s->leftMiddle->rpm()) > 70; }, 2));
  // Read just before a single physics step and compared as a ratio, so the check doesn't depend on
  // what the torques were when the wheel passed the limit.
  float before = s->speedLeft;
  steps(1);
  EXPECT_FLOAT_EQ(s->speedLeft, before / 2);
  EXPECT_FLOAT_EQ(s->speedRight, before / 2);
}

TEST_F(TankDrive, SpaceShakesTheCameraAndFiresOncePerPress) {
  hands().touch_end(kStickFinger, centre);
  auto* switcher = world.find_object_of_type<TmpJoyControl>();
  // Scheme 0 is the keyboard, the one that listens for Space.
  switcher->setControl(0);
  auto* fx = world.find_with_tag("cameraholder")->get<CameraEffects>();
  hands().press_key(engine::KeyCode::Space);
  frames(1);
  EXPECT_TRUE(fx->isShaking);
  // Holding the key for twenty more frames must add no rocket: firing goes by the press, not by
  // the key being down.
  frames(20);  // held
  EXPECT_EQ(live_rockets(), 1);
  hands().release_key(engine::KeyCode::Space);
  // The release needs a frame of its own before the second press can count as new.
  frames(2);
  hands().press_key(engine::KeyCode::Space);
  frames(2);
  EXPECT_EQ(live_rockets(), 2);
}

TEST_F(TankDrive, FourClicksCycleTheSchemesBackToTheOneStick) {
  auto* label = world.find("ControlName")->get<engine::Text>();
  engine::GameObject& tank = ship()->game_object();
  EXPECT_EQ(label->text, "Control: 1 Joysticks");
  struct Step {
    const char* text;
    bool keyboard, two, touch, one;
  };
  // Each row has exactly one controller enabled, so a scheme that failed to switch off its
  // predecessor would show up here.
  const Step steps_[] = {
      {"Control: Keyboard", true, false, false, false},
      {"Control: 2 Joysticks", false, true, false, false},
      {"Control: Touch", false, false, true, false},
      {"Control: 1 Joysticks", false, false, false, true},
  };
  for (const Step& s : steps_) {
    hands().press_ui_button("ControlButton");
    frames(1);
    EXPECT_EQ(label->text, s.text);
    EXPECT_EQ(tank.get<KeyBoardController>()->enabled(), s.keyboard) << s.text;
    EXPECT_EQ(tank.get<DoubleJoyStickController>()->enabled(), s.two) << s.text;
    EXPECT_EQ(tank.get<touchController>()->enabled(), s.touch) << s.text;
    EXPECT_EQ(tank.get<SingleJoyStickController>()->enabled(), s.one) << s.text;
  }
  EXPECT_FALSE(world.find("SingleJoystick"));  // the one-stick scheme uses the scene's widget
}

}  // namespace
