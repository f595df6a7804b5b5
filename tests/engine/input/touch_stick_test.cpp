/*
 * Plays fingers into the world's input driver and checks how a touch stick claims one finger,
 * reports its moves and lets it go. The tests queue touches, step a frame, then read the stick.
 * Callbacks hooked up in SetUp record the stick's events in the fixture's lists, so a test can
 * compare both its present state and the order of what it announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_driver.h"
#include "engine/input/touch_stick.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class TouchStickTest : public vtest::SceneTest {
 protected:
  void SetUp() override {
    stick = make("Stick")->add<engine::TouchStick>();
    stick->area_min = {0, 0};
    stick->area_max = {600, 500};
    stick->radius = 100;
    stick->on_touched.add([this] { log.push_back("touched"); });
    stick->on_lifted.add([this] { log.push_back("lifted"); });
    stick->on_moved.add([this](Vec3 v) { moves.push_back(v); });
    stick->on_touch_reference.add(
        [this](const engine::Touch& t) { fingers.push_back(t.finger_id); });
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }

  engine::TouchStick* stick = nullptr;
  std::vector<std::string> log;
  std::vector<Vec3> moves;
  std::vector<int> fingers;
};

TEST_F(TouchStickTest, AFingerInItsAreaTakesItAndItsMovesAreReportedInTheUnitCircle) {
  hands().touch_begin(3, {1000, 200});  // outside: not the stick's
  frames(1);
  EXPECT_FALSE(stick->is_touched());
  hands().touch_begin(5, {300, 250});
  frames(1);
  EXPECT_TRUE(stick->is_touched());
  EXPECT_EQ(stick->finger_id(), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"touched"}));
  // The finger went down at (300, 250), so it is now 50 to the right: over a radius of 100 that
  // gives a value of 0.5, while touch_force stays at the plain distance of 50.
  hands().touch_move(5, {350, 250});
  frames(1);
  EXPECT_NEAR(stick->value().x, 0.5f, 1e-5f);
  EXPECT_NEAR(stick->touch_force(), 50, 1e-3f);
  ASSERT_FALSE(moves.empty());
  EXPECT_NEAR(moves.back().x, 0.5f, 1e-5f);
  // This point is 300 from the start and also above the area's top edge at 500, yet the finger is
  // kept: the area decides who may take the stick, not how far the finger may go. Value is cut to
  // length 1, direction to the radius.
  hands().touch_move(5, {300, 550});  // beyond the rim: clamped
  frames(1);
  EXPECT_NEAR(stick->value().y, 1, 1e-5f);
  EXPECT_NEAR(stick->direction().y, 100, 1e-3f);
  EXPECT_EQ(fingers.back(), 5);
}

TEST_F(TouchStickTest, TheStickFollowsItsFingerByIdAndLetsGoOnEveryKindOfEnd) {
  struct Case {
    const char* how;
    bool cancel;
  };
  for (Case c : {Case{"ended", false}, Case{"cancelled", true}}) {
    SCOPED_TRACE(c.how);
    log.clear();
    hands().touch_begin(1, {100, 100});  // ahead of the stick's finger in the list
    hands().touch_begin(2, {200, 100});
    frames(1);
    // Two fingers began in the area in one frame: the first in the list takes it.
    ASSERT_EQ(stick->finger_id(), 1);
    hands().touch_end(1, {100, 100});
    // Finger 2 is still down inside the area, but a finger that began earlier does not inherit the
    // stick; it takes a new touch.
    frames(2);
    EXPECT_FALSE(stick->is_touched());
    hands().touch_begin(7, {100, 100});
    frames(1);
    ASSERT_EQ(stick->finger_id(), 7);
    hands().touch_end(2, {200, 100});  // another finger lifting changes nothing
    hands().touch_move(7, {100, 150});
    frames(1);
    EXPECT_EQ(stick->finger_id(), 7);
    EXPECT_NEAR(stick->value().y, 0.5f, 1e-5f);
    if (c.cancel)
      hands().touch_cancel(7);
    else
      hands().touch_end(7, {100, 150});
    frames(1);
    EXPECT_FALSE(stick->is_touched());
    EXPECT_EQ(stick->value(), Vec2{});
    EXPECT_EQ(log, (std::vector<std::string>{"touched", "lifted", "touched", "lifted"}));
    frames(1);
  }
}

TEST_F(TouchStickTest, SwitchingTheWidgetOffLetsGo) {
  hands().touch_begin(4, {50, 50});
  frames(1);
  ASSERT_TRUE(stick->is_touched());
  // No frame runs before the checks, so the release and its event must happen inside this call.
  stick->set_enabled(false);
  EXPECT_FALSE(stick->is_touched());
  EXPECT_EQ(log.back(), "lifted");
  frames(2);
  EXPECT_FALSE(stick->is_touched());  // the finger still down does not take it back while off
}

}  // namespace
