// "CameraYard": the touch base with its long touch, the objects under a
// finger, the turntable, the smoothed mouse look's pooled shots and the
// aiming camera's tap, each in the yard's own scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/scenes/camera_yard.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "player/camera_look_at.h"
#include "player/camera_movement.h"
#include "player/camera_movement_new.h"
#include "player/camera_orbit.h"
#include "player/hide_cursor.h"
#include "player/mouse_look.h"
#include "player/simple_smooth_mouse_look.h"
#include "player/soldier_camera.h"
#include "player/touch_drag_rotate.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Writes down what the touch base tells a subclass.
class TouchProbe : public engine::Behaviour<TouchProbe, TouchHandler> {
 public:
  std::vector<std::string> heard;
  void OnTouchStart(Vec3, ScreenTouchType t) override { heard.push_back("start:" + name(t)); }
  void OnTouchMoved(Vec3, Vec3, float, ScreenTouchType) override { ++moves; }
  void OnTouchEnd(Vec3, float, ScreenTouchType t) override { heard.push_back("end:" + name(t)); }
  void OnTouchLong() override { heard.push_back("long"); }
  int moves = 0;

 private:
  static std::string name(ScreenTouchType t) {
    return t == ScreenTouchType::TouchLong ? "Long" : "Normal";
  }
};

class CameraYard : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
    world.load_scene(content::kCameraYardSceneName);
    frames(1);
    camera = engine::Camera::main(world);
  }
  TouchProbe* probe(float longAfter) {
    auto* p = make("Probe")->add<TouchProbe>();
    p->cam = camera;
    p->touchLongTriggTime = longAfter;
    frames(1);
    return p;
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  Vec2 screen_of(const char* name) {
    Vec3 s = camera->world_to_screen_point(world.find(name)->transform().position());
    return {s.x, s.y};
  }
  engine::Camera* camera = nullptr;
};

struct LongCase {
  const char* name;
  float moveBy;  // pixels, 0.2 s into the touch
  std::vector<std::string> heard;
};

class CameraYardLong : public CameraYard, public ::testing::WithParamInterface<LongCase> {};

TEST_P(CameraYardLong, ATouchHeldNearItsStartTurnsLongOnceAndEndsAsOne) {
  const LongCase& c = GetParam();
  TouchProbe* p = probe(0.5f);
  hands().mouse_down(0, {100, 100});
  seconds(0.2);
  hands().mouse_move({100 + c.moveBy, 100});
  seconds(1.5);
  hands().mouse_up(0, {100 + c.moveBy, 100});
  frames(2);
  EXPECT_EQ(p->heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraYardLong,
    ::testing::Values(LongCase{"Still", 0, {"start:Normal", "long", "end:Long"}},
                      LongCase{"WithinTwentyPixels", 15, {"start:Normal", "long", "end:Long"}},
                      LongCase{"PastTwentyPixels", 25, {"start:Normal", "end:Normal"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraYard, ARestingFingerSendsNoMovesUnlessAskedForEveryFrame) {
  TouchProbe* p = probe(10);
  hands().mouse_down(0, {300, 300});
  seconds(0.5);
  EXPECT_EQ(p->moves, 0);
  p->isTouchMovedConstantlyCalled = true;
  frames(10);
  EXPECT_EQ(p->moves, 10);
}

TEST_F(CameraYard, TheObjectsUnderAFingerComeNearestFirst) {
  TouchProbe* p = probe(1);
  Vec2 at = screen_of("Box");
  std::vector<engine::GameObject*> hits = p->GetTouchedGameObjs({at.x, at.y, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->name(), "Box");
  EXPECT_EQ(hits[1]->name(), "BackWall");
  EXPECT_EQ(p->GetTouchedGameObj({at.x, at.y, 0})->name(), "Box");
  p->cam.reset();
  EXPECT_TRUE(p->GetTouchedGameObjs({at.x, at.y, 0}).empty());
}

TEST_F(CameraYard, ADragThatStartsOnTheTurntableSpinsItAgainstTheFinger) {
  auto* body = world.find("Turntable")->get<engine::Rigidbody>();
  Vec2 off{screen_of("Turntable").x + 400, screen_of("Turntable").y};
  // Beside it: only the idle spin, which is slow and negative.
  hands().mouse_down(0, off);
  frames(2);
  hands().mouse_move({off.x + 200, off.y});
  frames(2);
  hands().mouse_up(0, {off.x + 200, off.y});
  frames(2);
  const float idle = body->angular_velocity().y;
  EXPECT_LE(idle, 0);
  EXPECT_GT(idle, -0.5f);
  Vec2 on = screen_of("Turntable");
  hands().mouse_down(0, on);
  frames(2);
  EXPECT_FALSE(world.find("Turntable")->get<engine::BoxCollider>()->enabled());
  hands().mouse_move({on.x - 200, on.y});  // finger to the left: a positive spin
  frames(3);
  EXPECT_GT(body->angular_velocity().y, idle + 1);
  hands().mouse_up(0, {on.x - 200, on.y});
  frames(2);
  EXPECT_TRUE(world.find("Turntable")->get<engine::BoxCollider>()->enabled());
}

TEST_F(CameraYard, HoldingFireAMinuteTakesAShotEveryHalfSecondWithFiveLiveAtMost) {
  auto* gun = world.find("Gunner")->get<SimpleSmoothMouseLook>();
  hands().mouse_down(0, {10, 10});
  int most = 0;
  const int frames60 = static_cast<int>(60 / world.options().frame_time);
  for (int i = 0; i < frames60; ++i) {
    frames(1);
    int live = static_cast<int>(world.find_objects_of_type<engine::SphereCollider>().size());
    most = std::max(most, live);
  }
  EXPECT_LE(gun->shotsFired, 121);
  EXPECT_GE(gun->shotsFired, 110);
  // Each shot goes back after two seconds, so a held button never keeps more than five out.
  EXPECT_LE(most, 5);
  EXPECT_GE(most, 4);
  hands().mouse_up(0, {10, 10});
  seconds(SimpleSmoothMouseLook::kShotLife + 0.1);
  EXPECT_TRUE(world.find_objects_of_type<engine::SphereCollider>().empty());
}

TEST_F(CameraYard, TheViewHoldsStillInTheFrameOfAShot) {
  engine::GameObject* gunner = world.find("Gunner");
  hands().set_axis("Mouse X", 1);
  frames(5);
  const engine::Quat before = gunner->transform().local_rotation();
  hands().mouse_down(0, {10, 10});
  frames(1);
  EXPECT_EQ(gunner->transform().local_rotation(), before);
  frames(1);
  EXPECT_NE(gunner->transform().local_rotation(), before);
}

TEST_F(CameraYard, AQuickTapTogglesAimingAndALongPressDoesNot) {
  auto* scope = world.find("ScopeCamera")->get<SoldierCamera1>();
  hands().touch_begin(0, {500, 500});
  seconds(0.2);
  hands().touch_end(0, {500, 500});
  frames(2);
  EXPECT_TRUE(scope->aim);
  hands().touch_begin(0, {500, 500});
  seconds(0.5);
  hands().touch_end(0, {500, 500});
  frames(2);
  EXPECT_TRUE(scope->aim);
  seconds(1);  // the view eases to the zoomed field
  EXPECT_NEAR(world.find("ScopeCamera")->get<engine::Camera>()->field_of_view, 20, 0.5f);
}

TEST_F(CameraYard, AFingerThatMovesTurnsTheAimingCameraAndLogsWhereItPoints) {
  auto* scope = world.find("ScopeCamera")->get<SoldierCamera1>();
  hands().touch_begin(0, {500, 500});
  frames(2);
  world.log().clear();
  frames(3);  // a resting finger turns nothing and logs nothing
  EXPECT_EQ(scope->x, 0);
  EXPECT_FALSE(logged("x position : "));
  hands().touch_move(0, {505, 500});
  frames(1);
  // Five pixels read as half a unit of "Mouse X": 135 a second for it, over one frame.
  EXPECT_NEAR(scope->x, 67.5f * world.options().frame_time, 1e-5f);
  std::vector<std::string> lines;
  for (const engine::LogLine& l : world.log().lines())
    if (l.text.rfind("x position : ", 0) == 0) lines.push_back(l.text);
  ASSERT_EQ(lines.size(), 1u);
  // Each number reads back as the angle itself, with three spaces between the two.
  const std::string& line = lines[0];
  const std::size_t gap = line.find("   y position : ");
  ASSERT_NE(gap, std::string::npos) << line;
  EXPECT_EQ(std::stof(line.substr(13, gap - 13)), scope->x) << line;
  EXPECT_EQ(line.substr(gap + 16), "0") << line;
  hands().touch_end(0, {505, 500});
  frames(2);
}

TEST_F(CameraYard, OnADesktopEachPressOfFireOneTogglesAimingAndTheMouseTurnsWithinLimits) {
  engine::GameObject* desk = world.find("DeskScopeCamera");
  auto* scope = desk->get<SoldierCamera1>();
  const float dt = static_cast<float>(world.options().frame_time);
  for (bool aimed : {true, false}) {
    hands().press_button("Fire1");
    frames(1);
    EXPECT_EQ(scope->aim, aimed);
    frames(10);  // held: no second toggle
    EXPECT_EQ(scope->aim, aimed);
    hands().release_button("Fire1");
    frames(2);
    EXPECT_EQ(scope->aim, aimed);
  }
  // A fast mouse is held to 100 a second; aiming turns at 70 for each unit of the axis.
  hands().set_axis("Mouse X", 2);
  frames(1);
  EXPECT_NEAR(scope->x, 100 * dt, 1e-4f);
  hands().press_button("Fire1");
  hands().set_axis("Mouse X", 0.5f);
  frames(1);
  EXPECT_NEAR(scope->x, 100 * dt + 35 * dt, 1e-4f);
  hands().release_button("Fire1");
  // The centre of the view sees the box ahead, and nothing once it looks straight up; the touch
  // camera beside it keeps seeing the box.
  auto heard = [&](const std::string& text) {
    int n = 0;
    for (const engine::LogLine& l : world.log().lines()) n += l.text == text ? 1 : 0;
    return n;
  };
  world.log().clear();
  frames(1);
  EXPECT_EQ(heard("I'm looking at Box"), 2);
  hands().set_axis("Mouse X", 5);
  hands().set_axis("Mouse Y", 5);
  seconds(3);
  EXPECT_FLOAT_EQ(scope->x, 45);
  EXPECT_FLOAT_EQ(scope->y, -90);
  world.log().clear();
  frames(1);
  EXPECT_EQ(heard("I'm looking at nothing!"), 1);
  EXPECT_EQ(heard("I'm looking at Box"), 1);
}

TEST_F(CameraYard, TheFancyLookYawsAboutTheWorldsUpAndPitchesAboutItsOwnSide) {
  engine::Transform& look = world.find("FancyLook")->transform();
  hands().set_axis("Mouse X", 3);
  frames(1);
  EXPECT_NEAR(look.euler_angles().y, 30, 1e-3f);  // 3 x 10 degrees
  hands().set_axis("Mouse X", 0);
  hands().set_axis("Mouse Y", 1);
  frames(2);
  const float rise = look.forward().y;
  EXPECT_NEAR(rise, std::sin(engine::kDeg2Rad * 20), 1e-4f);  // -y looks up
  // Pitched up, a further yaw keeps the view's rise and never rolls it.
  hands().set_axis("Mouse Y", 0);
  hands().set_axis("Mouse X", -4.5f);
  frames(1);
  EXPECT_NEAR(look.forward().y, rise, 1e-4f);
  EXPECT_NEAR(look.right().y, 0, 1e-4f);
  EXPECT_NEAR(look.euler_angles().y, 345, 1e-2f);
  hands().set_axis("Mouse X", 0);
}

TEST_F(CameraYard, TheCursorFlagsFlipWithTheirKey) {
  engine::Input& input = world.service<engine::Input>();
  frames(1);
  EXPECT_TRUE(input.cursor_visible);
  hands().press_key(engine::KeyCode::Escape);
  frames(2);
  EXPECT_FALSE(input.cursor_visible);
  EXPECT_EQ(input.cursor_lock, engine::CursorLockMode::Locked);
}

// Where each follow camera settles: the first check point, from behind the target up to straight
// above it, from which it sees the target.
struct FollowCase {
  const char* name;
  const char* camera;
  bool cover;       // the low cover between the camera and the target is up
  bool targetSeen;  // the target has its collider
  float fraction;   // of the way from the standard to the above point; < 0: kept where it was
};

class CameraYardFollow : public CameraYard, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraYardFollow, SettlesOnTheFirstCheckPointWithAFreeView) {
  const FollowCase& c = GetParam();
  using L = content::CameraYardLayout;
  frames(1);
  // The cover sits inactive in the scene, so it is reached through the yard's target list.
  engine::GameObject* cover = nullptr;
  for (engine::GameObject* g : world.root_objects())
    if (g->name() == "Cover") cover = g;
  ASSERT_NE(cover, nullptr);
  cover->set_active(c.cover);
  world.find("Target")->get<engine::BoxCollider>()->set_enabled(c.targetSeen);
  auto* follow = world.find(c.camera)->get<CameraMovement>();
  follow->newPos = {1, 2, 3};
  seconds(0.2);
  const Vec3 standard = L::kTarget + L::kBehind;
  const Vec3 above = L::kTarget + Vec3(0, L::kBehind.length(), 0);
  const Vec3 expected = c.fraction < 0 ? Vec3(1, 2, 3) : engine::lerp(standard, above, c.fraction);
  EXPECT_NEAR(engine::distance(follow->newPos, expected), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraYardFollow,
    ::testing::Values(FollowCase{"FiveClear", "FollowCam", false, true, 0},
                      FollowCase{"FiveCovered", "FollowCam", true, true, 0.25f},
                      FollowCase{"EightCovered", "FollowCam8", true, true, 0.15f},
                      // Nothing in the way and nothing hit: the five-point camera passes that.
                      FollowCase{"FiveUnseen", "FollowCam", false, false, 0},
                      // The eight-point one must reach the target itself, so it keeps its point.
                      FollowCase{"EightUnseen", "FollowCam8", false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraYard, TheWayPointFlightWaitsForItsSwitchAndGoesOnAtTheNextCheck) {
  engine::GameObject* cam = world.find("FlyCam");
  auto* flight = world.find("Flight")->get<CameraMovement_new>();
  seconds(3);
  EXPECT_EQ(cam->transform().local_position(), Vec3());
  flight->callFunction = true;
  const double on = now();
  ASSERT_TRUE(until([&] { return cam->transform().local_position() != Vec3(); }, 2));
  EXPECT_LE(now() - on, 1 + 1.5 / 60);
  const double started = now();
  const Vec3 stop1 = world.find("Stop1")->transform().local_position();
  const Vec3 stop2 = world.find("Stop2")->transform().local_position();
  ASSERT_TRUE(until([&] { return flight->isPointReached; }, 2));
  EXPECT_NEAR(now() - started, 0.5, 1.5 / 60);
  EXPECT_NEAR(engine::distance(cam->transform().local_position(), stop1), 0, 1e-4f);
  const double reached = now();
  // The second stop takes no time: reached within a frame once the flight checks again.
  ASSERT_TRUE(
      until([&] { return engine::distance(cam->transform().local_position(), stop2) < 1e-4f; }, 1));
  EXPECT_LE(now() - reached, 0.1 + 2.5 / 60);
  EXPECT_NEAR(cam->transform().local_euler_angles().y, 180, 0.5f);
}

TEST_F(CameraYard, TheOrbitHoldsStillOverTheInterfaceAndZoomsByItsDistance) {
  engine::GameObject* orbit = world.find("OrbitCam");
  auto* camera = orbit->get<CameraOrbit>();
  frames(2);
  const Vec3 at = orbit->transform().position();
  hands().set_pointer_over_ui(true);
  hands().mouse_down(0, {10, 10});
  hands().set_axis("Mouse X", 3);
  frames(1);
  EXPECT_EQ(orbit->transform().position(), at);
  hands().set_pointer_over_ui(false);
  frames(1);
  EXPECT_NE(orbit->transform().position(), at);
  hands().mouse_up(0, {10, 10});
  hands().set_axis("Mouse X", 0);

  // One frame of the same scroll moves a distance of 5 half as far as one of 10.
  auto step = [&](float from) {
    camera->desiredDistance = from;
    hands().set_axis("Mouse ScrollWheel", 0.1f);
    frames(1);
    hands().set_axis("Mouse ScrollWheel", 0);
    return from - camera->desiredDistance;
  };
  const float far = step(10), near = step(5);
  EXPECT_GT(far, 0);
  EXPECT_NEAR(near, far / 2, 1e-4f);
  for (float scroll : {-50.0f, 50.0f}) {
    hands().set_axis("Mouse ScrollWheel", scroll);
    seconds(2);
    EXPECT_GE(camera->currentDistance, camera->minDistance);
    EXPECT_LE(camera->currentDistance, camera->maxDistance);
    EXPECT_FLOAT_EQ(camera->desiredDistance,
                    scroll < 0 ? camera->maxDistance : camera->minDistance);
  }
}

TEST_F(CameraYard, TheScrollZoomStepsTowardsItsEndsAndTheMouseLookKeepsItsPitchLimit) {
  engine::GameObject* zoom = world.find("Zoom");
  hands().set_axis("Mouse ScrollWheel", 0.5f);
  frames(1);
  EXPECT_NEAR(zoom->transform().local_position().z, 0.5f, 1e-5f);  // 1 x 0.5 x 1 towards zoomIn
  hands().set_axis("Mouse ScrollWheel", 0);
  frames(3);
  EXPECT_NEAR(zoom->transform().local_position().z, 0.5f, 1e-5f);
  hands().set_axis("Mouse ScrollWheel", -1);
  seconds(1);
  EXPECT_NEAR(zoom->transform().local_position().z, -2, 1e-5f);

  auto* look = world.find("Look")->get<MouseLook2>();
  hands().mouse_down(0, {10, 10});
  hands().set_axis("Mouse Y", 7);
  frames(20);
  EXPECT_FLOAT_EQ(look->rotationY, look->maximumY);
}

TEST_F(CameraYard, TheSteppedFollowerMovesOnlyInPhysicsStepsByItsSpeed) {
  using L = content::CameraYardLayout;
  engine::Transform& follower = world.find("SmoothPos")->transform();
  follower.set_position({});
  const std::uint64_t first = world.time().fixed_step_count();
  frames(12);
  const auto steps = static_cast<float>(world.time().fixed_step_count() - first);
  ASSERT_GT(steps, 0);
  // Each step closes three times the step's length of what is left.
  const float left = L::kTarget.length() * std::pow(1 - 3 * world.time().fixed_delta_time(), steps);
  EXPECT_NEAR(engine::distance(follower.position(), L::kTarget), left, 1e-3f);
  world.time().set_time_scale(0);  // no steps: it stays
  const engine::Vec3 held = follower.position();
  frames(5);
  EXPECT_EQ(follower.position(), held);
  world.time().set_time_scale(1);
}

TEST_F(CameraYard, ThePlainFollowersWatcherSpinnerAndMoverDoTheirOneThing) {
  using L = content::CameraYardLayout;
  engine::GameObject* watcher = world.find("Watcher");
  frames(5);
  EXPECT_EQ(watcher->transform().rotation(), engine::Quat::identity());  // not asked to look yet
  watcher->get<CameraLookAt>()->startLookAt = true;
  hands().press_key(engine::KeyCode::LeftArrow);
  seconds(1);
  hands().release_key(engine::KeyCode::LeftArrow);
  seconds(4);
  auto faces = [&](const char* name) {
    const engine::Transform& t = world.find(name)->transform();
    return engine::dot(t.forward(), (L::kTarget - t.position()).normalized());
  };
  EXPECT_NEAR(faces("Watcher"), 1, 1e-4f);
  EXPECT_NEAR(faces("Trailer"), 1, 1e-3f);
  const engine::Transform& trailer = world.find("Trailer")->transform();
  EXPECT_NEAR(trailer.position().y, L::kTarget.y + 3, 0.05f);
  // Each frame closes a sixtieth of what is left (frame time over a time of 1 s).
  const int spun = static_cast<int>(std::lround(now() / world.options().frame_time));
  const float left = L::kTarget.length() * std::pow(59.0f / 60, static_cast<float>(spun));
  EXPECT_NEAR(engine::distance(world.find("Smooth")->transform().position(), L::kTarget), left,
              left / 20);
  // Half a degree a frame.
  EXPECT_NEAR(world.find("Spinner")->transform().euler_angles().y,
              std::fmod(0.5f * static_cast<float>(spun), 360.0f), 1.0f);
  // A second of the left arrow at 10 a second: along the x-z diagonal.
  const Vec3 moved = world.find("Mover")->transform().position();
  EXPECT_NEAR(moved.x, -10, 0.2f);
  EXPECT_NEAR(moved.z, 10, 0.2f);
  EXPECT_EQ(moved.y, 0);
}

}  // namespace
