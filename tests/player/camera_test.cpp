// The follow rig behind a running hero, its camera choice and the yaw turners.
#include "hero_fixture.h"
#include "player/camera_rotation_script.h"
#include "player/camera_second_option.h"
#include "player/rotate_cam.h"

namespace {

using vtest::HeroTest;

TEST_F(HeroTest, RigFollowsARunningHeroAndHoldsOtherwise) {
  spawn();
  engine::Transform& holder = rig->transform();
  EXPECT_EQ(holder.position(), hero->transform().position()) << "placed on the hero at start";

  // Running: each frame the rig closes a tenth of the gap to the hero.
  move(0, 1, 10);
  for (int i = 0; i < 5; ++i) {
    engine::Vec3 before = holder.position();
    frames(1);
    engine::Vec3 expected = engine::lerp(before, hero->transform().position(), 0.1f);
    EXPECT_NEAR(distance(holder.position(), expected), 0, 1e-4f);
    EXPECT_GT(holder.position().z, before.z);
  }

  // Walking below the run threshold: the hero moves on, the rig holds.
  move(0, 0.5f);
  engine::Vec3 held = holder.position();
  engine::Vec3 heroAt = hero->transform().position();
  frames(20);
  EXPECT_GT(hero->transform().position().z, heroAt.z + 0.5f);
  EXPECT_EQ(holder.position(), held);

  // Standing: still held, though the hero is metres ahead.
  move(0, 0, 20);
  EXPECT_EQ(holder.position(), held);
  EXPECT_GT(distance(hero->transform().position(), held), 1.0f);

  // Running again catches up.
  move(0, 1, 120);
  EXPECT_LT(distance(hero->transform().position(), holder.position()), 1.0f);
}

TEST_F(HeroTest, RigThatIsNotStateBasedAlwaysFollows) {
  spawn();
  rig->stateBased = false;
  move(0, 0.5f, 30);
  engine::Vec3 before = rig->transform().position();
  frames(1);
  EXPECT_GT(rig->transform().position().z, before.z);
}

TEST_F(HeroTest, OneCameraOfTheRigIsLive) {
  spawn();
  // A fourth camera so the chosen one sits between others.
  auto* extra = world.create("Extra", rig->CameraCollection[0]->transform().parent());
  rig->CameraCollection.emplace_back(extra);
  rig->EnableCambyType(2);
  const bool expected[] = {false, false, true, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig->CameraCollection[i]->active_self(), expected[i]) << i;
  rig->EnableCambyType(7);  // no such camera: all off, nothing breaks
  for (auto& cam : rig->CameraCollection) EXPECT_FALSE(cam->active_self());
}

struct TurnCase {
  float angle;
  float endYaw;
};

class YawTurn : public HeroTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(YawTurn, EndsWithinADegreeWhateverRangeTheAngleHas) {
  spawn();
  auto* cam = world.create("TurnedCamera");
  auto* turner = cam->add<RotateCam>();
  turner->CAM = cam;
  engine::RoutineHandle turn = turner->start_routine(turner->RotateCamera(GetParam().angle));
  frames(1);
  // One end of frame closes the frame time's share of the way.
  float first = engine::mathf::delta_angle(0, GetParam().angle) * world.time().delta_time();
  EXPECT_NEAR(engine::mathf::delta_angle(cam->transform().euler_angles().y, first), 0, 0.05f);
  ASSERT_TRUE(until([&] { return !turn.running(); }, 60));
  EXPECT_LE(
      std::fabs(engine::mathf::delta_angle(cam->transform().euler_angles().y, GetParam().endYaw)),
      1.0f);
  EXPECT_TRUE(turner->lerpCoBool) << "a finished turn leaves the flag ready";
}

INSTANTIATE_TEST_SUITE_P(Angles, YawTurn,
                         ::testing::Values(TurnCase{90, 90}, TurnCase{-90, 270}, TurnCase{450, 90},
                                           TurnCase{200, 200}));

TEST_F(HeroTest, PivotTurnWithFactorOneSnapsAndEndsNextFrame) {
  spawn();
  auto* pivot = world.find_with_tag("CameraPivot");
  auto* script = world.create("LevelScript")->add<CameraRotationScript>();
  script->Rotate(-90, 1);
  frames(1);
  EXPECT_NEAR(engine::mathf::delta_angle(pivot->transform().local_euler_angles().y, 270), 0, 1e-3f);
  EXPECT_FALSE(script->lerpCoBool);
  frames(1);
  EXPECT_TRUE(script->lerpCoBool);
}

TEST_F(HeroTest, OffsetCameraTurnsItsOffsetByTheLevelAngle) {
  using Angle = Constants::CAMERA_ANGLE;
  struct Case {
    Angle angle;
    engine::Vec3 offset;
  };
  const Case cases[] = {{Angle::DEFAULT, {1, 2, 3}},
                        {Angle::FORWARD, {1, 2, 3}},
                        {Angle::BACKWARD, {-1, 2, 3}},
                        {Angle::LEFT_RIGHT, {3, 2, 1}},
                        {Angle::RIGHT_LEFT, {3, 2, -1}}};
  auto* cam = world.create("OffsetCamera")->add<CameraSecondOption>();
  for (const Case& c : cases) {
    cam->offset = {1, 2, 3};
    Constants::SelectedCamAngle = c.angle;
    cam->setCamAngle();
    EXPECT_EQ(cam->offset, c.offset) << static_cast<int>(c.angle);
  }
}

}  // namespace
