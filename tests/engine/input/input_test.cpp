// Input as the game reads it frame by frame, fed by the driver's calls and
// timed scripts; a recorded run replays exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Input;
using engine::InputDriver;
using engine::InputEvent;
using engine::InputKind;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

// Calls a function from update (and optionally fixed update) every frame.
class Probe : public engine::Behaviour<Probe> {
 public:
  // Either function may be left unset. The check before each call matters because calling an empty
  // std::function throws.
  std::function<void()> on_update, on_fixed;
  void update() override {
    if (on_update) on_update();
  }
  void fixed_update() override {
    if (on_fixed) on_fixed();
  }
};

class InputTest : public vtest::SceneTest {
 protected:
  Input& input() { return world.service<Input>(); }
  InputDriver& driver() { return world.service<InputDriver>(); }
  Probe* probe() { return make("Probe")->add<Probe>(); }
  std::uint64_t frame() const { return world.time().frame_count(); }
};

TEST_F(InputTest, TimedScriptDrivesAxesAndAKeyOverFrames) {
  engine::InputScript script;
  // Each event starts with the number of the frame it applies in, counted from 1. The script must
  // order the events by frame itself, so the key-up listed first still lands after the key-down.
  script.events = {
      {5, InputKind::KeyUp, "space", 0, 0},  // out of order on purpose
      {3, InputKind::Axis, "Horizontal", 0.5f, 0},
      {3, InputKind::KeyDown, "space", 0, 0},
      {6, InputKind::Axis, "Horizontal", 0, 0},
  };
  driver().play(script);
  struct Seen {
    float axis;
    bool down, held, up, fixed_held;
  };
  std::vector<Seen> seen;
  // Set by a fixed step and cleared at the end of each update, so a true value means that a fixed
  // step of this very frame saw the key.
  bool fixed_held = false;
  Probe* p = probe();
  p->on_fixed = [&] { fixed_held = input().get_key(KeyCode::Space); };
  p->on_update = [&] {
    // The key is read both by its enum value and by its name, which must agree.
    seen.push_back({input().get_axis("Horizontal"), input().get_key_down(KeyCode::Space),
                    input().get_key("space"), input().get_key_up(KeyCode::Space), fixed_held});
    fixed_held = false;
  };
  frames(7);
  ASSERT_EQ(seen.size(), 7u);
  // One row for each frame from 1 to 7. The key goes down in frame 3, is merely held in 4 and
  // comes up in 5. The axis keeps 0.5 from frame 3 until the event of frame 6 sets it to 0.
  const Seen expected[] = {
      {0, false, false, false, false},   {0, false, false, false, false},
      {0.5f, true, true, false, true},   {0.5f, false, true, false, false},
      {0.5f, false, false, true, false}, {0, false, false, false, false},
      {0, false, false, false, false},
  };
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(seen[i].axis, expected[i].axis);
    EXPECT_EQ(seen[i].down, expected[i].down);
    EXPECT_EQ(seen[i].held, expected[i].held);
    EXPECT_EQ(seen[i].up, expected[i].up);
  }
  // Events land before the fixed steps of their frame (frame 3 runs one: 3/60 > 0.04).
  EXPECT_TRUE(seen[2].fixed_held);
  // The last event belongs to frame 6, so after seven frames nothing is left to play.
  EXPECT_TRUE(driver().script_finished());
}

TEST_F(InputTest, ImmediateCallsApplyFromTheNextFrameAndDownLastsOneFrame) {
  driver().press_button("Fire1");
  driver().press_key(KeyCode::Escape);
  EXPECT_FALSE(input().get_button("Fire1"));  // not before the frame starts
  frames(1);
  EXPECT_TRUE(input().get_button_down("Fire1"));
  EXPECT_TRUE(input().get_button_down("Cancel"));  // escape is the back key
  EXPECT_TRUE(input().any_key_down());
  // A second frame without new calls: the button stays held, but its down flag is gone.
  frames(1);
  EXPECT_TRUE(input().get_button("Fire1"));
  EXPECT_FALSE(input().get_button_down("Fire1"));
  driver().release_button("Fire1");
  frames(1);
  EXPECT_TRUE(input().get_button_up("Fire1"));
  EXPECT_FALSE(input().get_button("Fire1"));

  // A press and release inside one frame still shows as down and up.
  driver().press_key("a");
  // Both calls are applied at the start of the same frame. The down and up flags are kept
  // separately from the held state, so a tap shorter than a frame is not lost although the key
  // never reads as held.
  driver().release_key("a");
  frames(1);
  EXPECT_TRUE(input().get_key_down(KeyCode::A));
  EXPECT_TRUE(input().get_key_up(KeyCode::A));
  EXPECT_FALSE(input().get_key(KeyCode::A));
  // An unknown key name reads as not pressed.
  EXPECT_FALSE(input().get_key("no such key"));
}

TEST_F(InputTest, KeysMouseAndDriverFeedTheNamedAxes) {
  driver().press_key(KeyCode::LeftArrow);
  driver().press_key(KeyCode::W);
  // Gives the mouse a known starting point, so that the next move has a definite distance.
  driver().mouse_move({100, 100});
  frames(1);
  EXPECT_EQ(input().get_axis("Horizontal"), -1);
  EXPECT_EQ(input().get_axis("Vertical"), 1);
  driver().set_axis("Vertical", -0.25f);  // the stronger source wins: the key
  driver().mouse_move({130, 80});
  driver().scroll(0.5f);
  frames(1);
  EXPECT_EQ(input().get_axis("Vertical"), 1);
  // The mouse axes give a tenth of the distance in pixels: 130 - 100 = 30 becomes 3, and 80 - 100
  // = -20 becomes -2.
  EXPECT_FLOAT_EQ(input().get_axis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(input().get_axis("Mouse Y"), -2);
  EXPECT_FLOAT_EQ(input().get_axis("Mouse ScrollWheel"), 0.5f);
  EXPECT_EQ(input().mouse_position(), engine::Vec3(130, 80, 0));
  // Mouse movement and scrolling describe one frame only and fall back to 0 without new calls,
  // whereas a value from set_axis stays.
  frames(1);
  EXPECT_EQ(input().get_axis("Mouse X"), 0);  // the mouse stood still
  EXPECT_EQ(input().get_axis("Mouse ScrollWheel"), 0);
  driver().release_key(KeyCode::W);
  frames(1);
  // With the key released, the -0.25 set earlier is now the strongest source and shows through.
  EXPECT_EQ(input().get_axis("Vertical"), -0.25f);
  EXPECT_EQ(input().get_axis("Unknown"), 0);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndDriveTheMouse) {
  driver().touch_begin(0, {10, 10});
  frames(1);
  ASSERT_EQ(input().touch_count(), 1);
  EXPECT_EQ(input().get_touch(0).phase, TouchPhase::Began);
  // The first finger also works as the left mouse button: it presses it on touching and releases
  // it on lifting.
  EXPECT_TRUE(input().get_mouse_button_down(0));
  driver().touch_begin(1, {500, 500});
  frames(1);
  // A finger with no new call after its first frame turns from Began to Stationary by itself.
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input().touches()[1].phase, TouchPhase::Began);
  driver().touch_move(0, {15, 30});
  driver().touch_move(1, {505, 500});
  frames(1);
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Moved);
  // The delta is the way since the previous frame: (15, 30) - (10, 10) = (5, 20).
  EXPECT_EQ(input().touches()[0].delta_position, Vec2(5, 20));
  EXPECT_EQ(input().mouse_position(), engine::Vec3(15, 30, 0));  // the first finger only
  driver().touch_end(0, {15, 30});
  frames(1);
  // A lifted finger stays in the list for the one frame that shows its Ended phase.
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input().get_mouse_button_up(0));
  driver().touch_cancel(1);
  frames(1);
  // The first finger has left the list by now, so index 0 is the second one. Indexes shift as
  // touches end; finger_id is what identifies a finger.
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Canceled);
  frames(1);
  EXPECT_EQ(input().touch_count(), 0);
  EXPECT_EQ(input().get_touch(3).finger_id, 0);  // out of range: a default touch
}

class PauseWatcher : public engine::Behaviour<PauseWatcher> {
 public:
  std::vector<std::pair<bool, double>> calls;  // paused, wall clock
  void on_application_pause(bool paused) override {
    // Stores the wall clock at the time of each call, so the test can measure how far it moved
    // between pause and resume.
    calls.push_back({paused, world().clock().now().unix_seconds()});
  }
};

TEST_F(InputTest, ApplicationPauseForAnHourMovesTheWallClockBetweenPauseAndResume) {
  auto* w = make("Watcher")->add<PauseWatcher>();
  frames(1);
  // A single call makes the next frame deliver the pause, move the wall clock by 3600 seconds and
  // deliver the resume, with no frame in between.
  driver().application_pause(3600);
  frames(1);
  ASSERT_EQ(w->calls.size(), 2u);
  EXPECT_TRUE(w->calls[0].first);
  EXPECT_FALSE(w->calls[1].first);
  EXPECT_NEAR(w->calls[1].second - w->calls[0].second, 3600, 1e-3);
  // Losing focus reaches behaviours as a pause and regaining it as a resume. The two frames in
  // between must not repeat the call, so the total is four.
  driver().application_focus_lost();
  frames(2);
  driver().application_focus_regained();
  frames(1);
  ASSERT_EQ(w->calls.size(), 4u);
  EXPECT_TRUE(w->calls[2].first);
  EXPECT_FALSE(w->calls[3].first);
}

TEST_F(InputTest, UiPressesAreTakenInTheirFrameOnly) {
  driver().press_ui_button("Canvas/PlayButton");
  driver().set_pointer_over_ui(true);
  frames(1);
  EXPECT_TRUE(input().is_pointer_over_ui());
  // Taking the presses also empties the list, so the second call in the same frame returns
  // nothing.
  EXPECT_EQ(input().take_ui_presses(), std::vector<std::string>{"Canvas/PlayButton"});
  EXPECT_TRUE(input().take_ui_presses().empty());
  driver().press_ui_button("Retry");
  // The press arrives in the first frame and is dropped when the second begins.
  frames(2);  // nobody took it: it does not linger into later frames
  EXPECT_TRUE(input().take_ui_presses().empty());
}

// A run driven by calls, recorded, then replayed in a fresh world, reads the
// same input in every frame.
std::vector<std::string> drive(engine::World& world, const engine::InputScript* replay) {
  std::vector<std::string> log;
  auto& in = world.service<Input>();
  auto& drv = world.service<InputDriver>();
  // In a replay the script is the only source of input; the driver calls in the loop below are
  // skipped.
  if (replay) drv.play(*replay);
  auto* p = world.create("Probe")->add<Probe>();
  // Writes one line of text per frame, so two runs can be compared frame by frame. The function
  // refers to locals of drive(), so it is valid only while the loop below steps the world.
  p->on_update = [&] {
    std::string line = std::to_string(world.time().frame_count());
    line += " h=" + std::to_string(in.get_axis("Horizontal"));
    line += " fx=" + std::to_string(in.get_axis("FiringX"));
    line += " j=" + std::to_string(in.get_button_down("Jump"));
    line += " t=" + std::to_string(in.touch_count());
    line += " m=" + std::to_string(in.get_mouse_button(0));
    line += " ui=" + std::to_string(in.take_ui_presses().size());
    log.push_back(line);
  };
  for (int f = 0; f < 40; ++f) {
    if (!replay) {
      // The stick's x grows with f and passes 1 from f = 16 on, so values beyond the unit circle
      // are recorded too. At f = 16 the release on the next line follows in the same frame, which
      // makes the order of calls within a frame part of what the replay must keep.
      if (f % 7 == 2) drv.stick("move", {0.1f * f, -0.3f});
      if (f % 11 == 5) drv.release_stick("move");
      // One third has no short decimal form, so it comes back equal only if the text keeps enough
      // digits.
      if (f == 4) drv.stick("fire", {1.0f / 3.0f, 0.7f});
      if (f == 9) drv.press_key("space");
      if (f == 10) drv.release_key("space");
      if (f == 12) drv.touch_begin(3, {1.5f, 2.25f});
      if (f == 15) drv.touch_end(3, {1.5f, 2.25f});
      if (f == 20) drv.press_ui_button("Main Menu");
      if (f == 21) drv.application_pause(1e-3);
    }
    // The step comes after the calls, so what is fed at f = 0 is read in the first frame.
    world.step();
  }
  return log;
}

TEST_F(InputTest, RecordedRunReplaysExactlyThroughItsTextForm) {
  std::vector<std::string> live = drive(world, nullptr);
  std::string text = driver().recorded().to_text();
  std::string error;
  auto script = engine::InputScript::parse(text, &error);
  // The script is dereferenced below, so a failed parse has to end the test here, showing the
  // parser's message.
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events, driver().recorded().events);

  engine::World again;
  std::vector<std::string> replayed = drive(again, &*script);
  EXPECT_EQ(replayed, live);
  // Replayed events are recorded again, and that second recording must equal the script it came
  // from.
  EXPECT_EQ(again.service<InputDriver>().recorded().events, script->events);
}

TEST(InputScriptText, RoundTripsNamesAndFloatsExactly) {
  engine::InputScript s;
  // The names hold a space, a slash, a percent sign, a tab and a line break, which would upset a
  // format split by spaces and lines unless they are escaped. An empty name and a lone "-" must
  // stay distinct. The last frame number is the largest a 64-bit unsigned value can hold.
  s.events = {
      {1, InputKind::Axis, "Mouse X", 0.1f, -1e-7f},
      {2, InputKind::UiPress, "Canvas/Play Button%", 3.4e38f, 1.0f / 3.0f},
      {3, InputKind::AppPause, "", 0, 0},
      {4, InputKind::ButtonDown, "-", 0, 0},
      {18446744073709551615ull, InputKind::TouchCancel, "7\tx\n", -0.0f, 123456.789f},
  };
  auto back = engine::InputScript::parse(s.to_text());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->events, s.events);
}

TEST(InputScriptText, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 jump - 0 0\n", "line 1: unknown kind"},
      {"# header\n\n2 axis Horizontal 0.5\n", "line 3: expected"},
      {"x axis Horizontal 0 0\n", "line 1: bad frame"},
      {"-1 axis Horizontal 0 0\n", "line 1: bad frame"},
      {"1 axis Horizontal nan 0\n", "line 1: bad number"},
      {"1 axis Horizontal 1e99 0\n", "line 1: bad number"},
      {"1 axis Horizontal 0.5x 0\n", "line 1: bad number"},
      {"1 axis Horizontal 0 0 extra\n", "line 1: unexpected"},
      {"1 ui_press Play%2 0 0\n", "line 1: bad name"},
      {"1 ui_press Play%zz 0 0\n", "line 1: bad name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(engine::InputScript::parse(c.text, &error));
    // Compares only the beginning of the message, so the wording after it is free to change.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // A text without events is a valid, empty script. Carriage returns and lines of spaces are
  // accepted.
  auto ok = engine::InputScript::parse("# only a comment\r\n\n  \n");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->events.empty());
}

TEST(InputScriptText, SavesAndLoadsAFile) {
  engine::InputScript s;
  s.events = {{10, InputKind::Stick, "move", 0.25f, -0.5f}};
  std::string path = ::testing::TempDir() + "vostrand_input_script.txt";
  ASSERT_TRUE(s.save(path));
  auto back = engine::InputScript::load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->events, s.events);
  std::string error;
  // A missing file is reported through the return value and the error text.
  EXPECT_FALSE(engine::InputScript::load(path + ".missing", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
