// The joystick set's camera orbit: a held stick circles the camera round its
// parent at a fixed distance, looking at it; let go, it stays.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input_driver.h"
#include "engine/input/orbit_camera.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class OrbitCameraTest : public vtest::SceneTest {
 protected:
  void SetUp() override {
    pivot = make("Pivot");
    pivot->transform().set_position({3, 0, 3});
    cam = make("Camera");
    cam->transform().set_parent(&pivot->transform(), false);
    // Puts the camera five units from the pivot, the distance the orbit has to keep.
    cam->transform().set_local_position({0, 0, -5});
    orbit = cam->add<engine::OrbitCamera>();
  }
  engine::InputDriver& driver() { return world.service<engine::InputDriver>(); }
  // Angle round the pivot in degrees, taken from the camera's local position. It starts at 180,
  // right where atan2 jumps between 180 and -180, so differences must go through delta_angle.
  float yaw() const {
    Vec3 p = cam->transform().local_position();
    return std::atan2(p.x, p.z) * 180 / 3.14159265f;
  }

  engine::GameObject* pivot = nullptr;
  engine::GameObject* cam = nullptr;
  engine::OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, AHeldStickCirclesTheParentAtTheSameDistanceLookingAtIt) {
  driver().stick("camera", Vec2{1, 0});
  frames(1);  // the stick lands at the start of the next frame
  // Read after the first frame, so the half second that follows contains nothing but turning with
  // the stick held.
  const float start = yaw();
  seconds(0.5);
  // Half a second at yaw_speed degrees per second; the 2.5 degrees of slack absorb small
  // differences in timing.
  EXPECT_NEAR(engine::mathf::delta_angle(start, yaw()), orbit->yaw_speed * 0.5f, 2.5f);
  EXPECT_NEAR(cam->transform().local_position().length(), 5, 1e-3);
  Vec3 toPivot = (pivot->transform().position() - cam->transform().position()).normalized();
  // Both vectors have length 1, so a dot product of 1 means that the camera faces the pivot.
  EXPECT_NEAR(engine::dot(cam->transform().forward(), toPivot), 1, 1e-3);

  driver().release_stick("camera");
  frames(1);
  // Taken one frame after the release, once it has been applied; from then on the camera must stay
  // where it is.
  const Vec3 held = cam->transform().local_position();
  seconds(0.5);
  EXPECT_NEAR(engine::distance(cam->transform().local_position(), held), 0, 1e-5);
}

TEST_F(OrbitCameraTest, TiltStopsAtItsLimits) {
  struct Case {
    float stick, pitch;
  };
  // Both cases use the same camera, so the second starts at the upper limit of 85 degrees and has
  // to travel all the way down to 5. Three seconds are enough for that.
  for (Case c : {Case{1, 85}, Case{-1, 5}}) {
    SCOPED_TRACE(c.stick);
    driver().stick("camera", Vec2{0, c.stick});
    seconds(3);
    Vec3 p = cam->transform().local_position();
    // The tilt is the arcsine of height over distance, turned into degrees.
    EXPECT_NEAR(std::asin(p.y / p.length()) * 180 / 3.14159265f, c.pitch, 0.01);
  }
}

}  // namespace
