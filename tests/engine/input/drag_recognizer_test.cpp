// Drags as the touch-gesture widget reports them: what counts as a drag, what
// each report carries, and which finger drives it.
#include "engine/input/drag_recognizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/input_driver.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::DragGesture;
using engine::DragState;
using engine::InputDriver;
using engine::Vec2;

// One frame of fingers: what the driver does before the frame runs.
using Step = std::function<void(InputDriver&)>;

struct Report {
  DragState state;
  // dx and dy are the movement since the previous report; total_x is the distance from where the
  // finger went down. The total is compared in x alone.
  float dx, dy, total_x;
};

struct DragCase {
  const char* name;
  // Each step is followed by one frame, so the position of a step in the list decides which frame
  // sees it.
  std::vector<Step> steps;
  std::vector<Report> expected;
};

class DragRecognizerTest : public vtest::SceneTest,
                           public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragRecognizerTest, ReportsWhatTheFingersDid) {
  auto* drag = make("Turntable")->add<engine::DragRecognizer>();
  std::vector<DragGesture> seen;
  drag->on_drag.add([&](const DragGesture& g) { seen.push_back(g); });
  auto& driver = world.service<InputDriver>();
  for (const Step& step : GetParam().steps) {
    // The driver call comes before the frame because input is applied when the next frame starts.
    step(driver);
    frames(1);
  }
  // Two extra frames let a late or repeated report show up before the count is checked.
  frames(2);
  // This must be an assertion that ends the test, since the loop indexes the expected list by the
  // number of reports seen.
  ASSERT_EQ(seen.size(), GetParam().expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const Report& want = GetParam().expected[i];
    EXPECT_EQ(seen[i].state, want.state) << "report " << i;
    EXPECT_FLOAT_EQ(seen[i].delta_move.x, want.dx) << "report " << i;
    EXPECT_FLOAT_EQ(seen[i].delta_move.y, want.dy) << "report " << i;
    EXPECT_FLOAT_EQ(seen[i].total_move.x, want.total_x) << "report " << i;
  }
}

Step down(int finger, float x, float y = 0) {
  // Captures by value, because the step runs long after this function has returned.
  return [=](InputDriver& d) { d.touch_begin(finger, {x, y}); };
}
Step move(int finger, float x, float y = 0) {
  return [=](InputDriver& d) { d.touch_move(finger, {x, y}); };
}
Step up(int finger, float x, float y = 0) {
  return [=](InputDriver& d) { d.touch_end(finger, {x, y}); };
}
// A frame in which the fingers do nothing. A held finger that stays still must give no report.
Step idle() {
  return [](InputDriver&) {};
}

// In the third case the 3 pixel move is too small to start a drag, so Began carries the full (20,
// 4). Going back to 5 gives a step of 5 - 20 = -15 and a total of 5, and lifting at 9 adds 4. In
// the last case the total is counted from the new touch: 190 - 200 = -10. The case names become
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, DragRecognizerTest,
    ::testing::Values(
        DragCase{"ATapIsNoDrag", {down(0, 10), move(0, 13), up(0, 13)}, {}},
        // The first report carries the whole way from touch-down.
        DragCase{"AHundredPixelsInOneFrame",
                 {down(0, 0), move(0, 100), up(0, 100)},
                 {{DragState::Began, 100, 0, 100}, {DragState::Ended, 0, 0, 100}}},
        DragCase{"EachMoveReportsItsOwnStep",
                 {down(0, 0), move(0, 3), move(0, 20, 4), idle(), move(0, 5, 4), up(0, 9, 4)},
                 {{DragState::Began, 20, 4, 20},
                  {DragState::Changed, -15, 0, 5},
                  {DragState::Ended, 4, 0, 9}}},
        // A second finger neither starts nor moves the drag of the first.
        DragCase{"OnlyTheFirstFingerDrives",
                 {down(0, 0), down(1, 500), move(1, 900), move(0, 50), up(1, 900), up(0, 50)},
                 {{DragState::Began, 50, 0, 50}, {DragState::Ended, 0, 0, 50}}},
        DragCase{"ANewTouchStartsAfresh",
                 {down(0, 0), move(0, 30), up(0, 30), down(0, 200), move(0, 190), up(0, 190)},
                 {{DragState::Began, 30, 0, 30},
                  {DragState::Ended, 0, 0, 30},
                  {DragState::Began, -10, 0, -10},
                  {DragState::Ended, 0, 0, -10}}}),
    [](const auto& info) { return std::string(info.param.name); });

using DragRecognizerSwitch = vtest::SceneTest;

TEST_F(DragRecognizerSwitch, ADisabledRecogniserReportsNothingAndForgetsItsFinger) {
  auto* drag = make("Turntable")->add<engine::DragRecognizer>();
  int reports = 0;
  drag->on_drag.add([&](const DragGesture&) { ++reports; });
  auto& driver = world.service<InputDriver>();
  driver.touch_begin(0, {0, 0});
  frames(1);
  // The finger is already down when the recogniser is switched off, and its 80 pixel move happens
  // while it is off.
  drag->set_enabled(false);
  driver.touch_move(0, {80, 0});
  frames(1);
  EXPECT_EQ(reports, 0);
  drag->set_enabled(true);
  // Another 80 pixels with the recogniser on again would be plenty for a drag, but the finger's
  // touch-down was forgotten, so nothing may be reported.
  driver.touch_move(0, {160, 0});
  frames(1);
  EXPECT_EQ(reports, 0) << "a finger held while it was off is not taken up midway";
  // The old touch ends and a new one begins before the same frame. That new touch-down is what
  // makes the recogniser listen again.
  driver.touch_end(0, {160, 0});
  driver.touch_begin(0, {0, 0});
  frames(1);
  driver.touch_move(0, {40, 0});
  frames(1);
  // The 40 pixel move yields a single report, and the finger is still down, so the drag stays
  // open.
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(drag->is_dragging());
}

}  // namespace
