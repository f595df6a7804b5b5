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
#include "player/hide_cursor.h"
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

TEST_F(CameraYard, TheCursorFlagsFlipWithTheirKey) {
  engine::Input& input = world.service<engine::Input>();
  frames(1);
  EXPECT_TRUE(input.cursor_visible);
  hands().press_key(engine::KeyCode::Escape);
  frames(2);
  EXPECT_FALSE(input.cursor_visible);
  EXPECT_EQ(input.cursor_lock, engine::CursorLockMode::Locked);
}

}  // namespace
