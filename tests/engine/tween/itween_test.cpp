// The table-driven tween library: options by name, completion messages by
// name, stopping, paths and shakes, on a running world.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::ITween;
using engine::Routine;
using engine::Vec3;

// Drives tweens described by tables of named options and checks where the object stands after a
// given number of simulated frames. Most tests start a tween, advance the fixture's world and
// compare the transform with a value worked out by hand, using this helper where rounding is
// expected. Completion is a message: the tween looks up a method by its registered name on a
// component, which is why the test components fill a method table. The clock steps 60 times a
// second, so 0.35 s is 21 frames. Tweens follow the world's time scale, and a pause must be lifted
// before they go on.
void expect_near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// A screen panel that slides between a shown and a hidden place the way the
// game's panels do: a table-driven move, and a routine that calls the
// caller's completion once the move's time has run out.
class SlidingPanel : public engine::Behaviour<SlidingPanel> {
 public:
  std::vector<Vec3> places;
  float time = 0.7f;
  int finished_messages = 0;
  double finished_at = -1;
  int disabled = 0;

  // Stops whatever this library still runs on the panel before starting the new move, so two
  // slides never pull at the same position and an interrupted one sends no late message. The index
  // must lie within places, which the caller has to fill first.
  void slide(int i, bool hide_after) {
    ITween::stop(game_object());
    engine::TweenArgs args{{"position", places[static_cast<std::size_t>(i)]},
                           {"time", time},
                           {"islocal", true},
                           {"easetype", "linear"},
                           {"oncomplete", "Finished"}};
    // Setting a key that is already in the table replaces its value, so a hiding slide sends
    // "disable" and no "Finished" message.
    if (hide_after) args.set("oncomplete", "disable");
    ITween::move_to(game_object(), args);
  }
  // Waits a frame, starts the slide, then waits as long as the move lasts before calling back. It
  // keeps its own time and does not listen for the tween's message, so stopping the tween would
  // not hold back the callback. An empty callback is allowed.
  Routine slide_then(int i, std::function<void()> done) {
    co_await engine::next_frame();
    slide(i, false);
    co_await engine::wait_seconds(time);
    if (done) done();
  }
  void Finished() {
    ++finished_messages;
    finished_at = world().time().time();
  }
  void disable() {
    ++disabled;
    game_object().set_active(false);
  }
  // The strings here must match the "oncomplete" values used in slide, since the message finds its
  // method through this table.
  static void register_methods(engine::MethodTable<SlidingPanel>& m) {
    m.add("Finished", &SlidingPanel::Finished);
    m.add("disable", &SlidingPanel::disable);
  }
};

class ITweenTest : public vtest::SceneTest {
 protected:
  // Builds a panel whose local and world positions differ by the canvas offset: the hidden place
  // at local (0, -400, 0) is (100, -350, 0) in the world. A move that mixed up the two spaces
  // would therefore end visibly wrong.
  SlidingPanel* panel_under_canvas() {
    auto* canvas = make("Canvas");
    canvas->transform().set_position({100, 50, 0});  // local and world differ
    auto* p = world.create("Panel", &canvas->transform());
    p->transform().set_local_position({0, 0, 0});
    auto* s = p->add<SlidingPanel>();
    s->places = {{0, 0, 0}, {0, -400, 0}};
    return s;
  }
};

TEST_F(ITweenTest, PanelSlidesLinearlyBetweenLocalPlacesAndItsMessageArrivesByName) {
  auto* panel = panel_under_canvas();
  auto& t = panel->transform();
  panel->slide(1, false);
  // Half of 0.7 s brings the panel halfway, to local y -200, which is 50 - 200 = -150 in the
  // world.
  seconds(0.35);
  expect_near(t.local_position(), {0, -200, 0});
  expect_near(t.position(), {100, -150, 0});
  EXPECT_EQ(panel->finished_messages, 0);
  frames(20);  // 0.6833 s: one frame short of the end
  EXPECT_EQ(panel->finished_messages, 0);
  frames(1);
  EXPECT_EQ(panel->finished_messages, 1);
  EXPECT_NEAR(panel->finished_at, 0.7, 1e-6);
  expect_near(t.local_position(), {0, -400, 0}, 1e-4f);
  EXPECT_FALSE(ITween::is_tweening(panel->game_object()));

  // And back in, with the caller's completion.
  double called_at = -1;
  panel->start_routine(panel->slide_then(0, [&] { called_at = now(); }));
  EXPECT_TRUE(until([&] { return called_at >= 0; }, 2));
  expect_near(t.local_position(), {0, 0, 0}, 1e-4f);
  // The first slide took 0.7 s, the routine then gave up one frame before sliding, and its own
  // wait adds another 0.7 s.
  EXPECT_NEAR(called_at, 0.7 + 1.0 / 60 + 0.7, 1e-6);
}

TEST_F(ITweenTest, AHidingSlideDeactivatesThePanelThroughItsMessage) {
  auto* panel = panel_under_canvas();
  panel->slide(1, true);
  seconds(0.7);
  EXPECT_EQ(panel->disabled, 1);
  EXPECT_FALSE(panel->game_object().active_self());
  EXPECT_EQ(panel->finished_messages, 0);
}

TEST_F(ITweenTest, StoppingLeavesThePanelWhereItStandsAndSendsNothing) {
  auto* panel = panel_under_canvas();
  panel->slide(1, false);
  seconds(0.35);
  ITween::stop(panel->game_object());
  // Runs well past the original end, so a move or message that outlived the stop would show.
  seconds(1);
  expect_near(panel->transform().local_position(), {0, -200, 0});
  EXPECT_EQ(panel->finished_messages, 0);
}

TEST_F(ITweenTest, StopAndCancelEachTouchOnlyTheirOwnLibrary) {
  auto* g = make();
  ITween::move_to(*g, {5, 0, 0}, 1);
  engine::Tweens::scale(*g, {2, 2, 2}, 1);
  ITween::stop(*g);
  EXPECT_FALSE(ITween::is_tweening(*g));
  EXPECT_TRUE(engine::Tweens::is_tweening(*g));
  ITween::move_to(*g, {5, 0, 0}, 1);
  engine::Tweens::cancel(*g);
  // The ITween move started again after the stop must survive a cancel meant for the other
  // library.
  EXPECT_EQ(ITween::count(*g), 1);
}

TEST_F(ITweenTest, CompletionGoesToTheNamedTargetWithItsArgument) {
  struct Receiver : engine::Behaviour<Receiver> {
    std::string got;
    void Done(std::string s) { got = s; }
    static void register_methods(engine::MethodTable<Receiver>& m) {
      m.add("Done", &Receiver::Done);
    }
  };
  auto* mover = make("mover");
  auto* hud = make("hud");
  auto* r = hud->add<Receiver>();
  // The receiver sits on another object than the one moving, so the message arrives only if the
  // target option is followed. With just "x" given, y and z keep their start value of 0.
  ITween::move_to(*mover, {{"x", 3.0f},
                           {"time", 0.5f},
                           {"oncomplete", "Done"},
                           {"oncompletetarget", hud},
                           {"oncompleteparams", engine::Value("level 3")}});
  seconds(0.5);
  EXPECT_EQ(r->got, "level 3");
  EXPECT_EQ(mover->transform().position(), (Vec3{3, 0, 0}));
}

TEST_F(ITweenTest, DefaultsAreOneSecondEasingOutExponentially) {
  auto* g = make();
  ITween::move_to(*g, {{"position", Vec3{0, 10, 0}}});
  seconds(0.5);
  // With exponential ease-out, half the default second covers 1 - 2^-5 = 0.96875 of the way, so 10
  // units give 9.6875.
  EXPECT_NEAR(g->transform().position().y, 9.6875f, 1e-2);
  seconds(0.5);
  EXPECT_EQ(g->transform().position().y, 10);
}

TEST_F(ITweenTest, AnUnknownEaseIsReportedAndTheDefaultUsed) {
  auto* g = make("crate");
  ITween::move_to(*g, {{"position", Vec3{0, 10, 0}}, {"easetype", "wobbly"}});
  // The report names the object, and the tween still runs: the value below is the same as with no
  // ease given.
  EXPECT_TRUE(logged("crate: unknown tween ease \"wobbly\""));
  seconds(0.5);
  EXPECT_NEAR(g->transform().position().y, 9.6875f, 1e-2);
}

TEST_F(ITweenTest, SingleAxesKeepTheOthersAndKeysIgnoreCase) {
  auto* g = make();
  g->transform().set_local_scale({1, 2, 3});
  ITween::scale_to(*g, {{"Y", 4.0f}, {"Time", 0.5f}, {"EaseType", "linear"}});
  seconds(0.25);
  // Half of the 0.5 s takes y from 2 halfway to 4, which is 3, while x and z stay at 1 and 3.
  expect_near(g->transform().local_scale(), {1, 3, 3});
}

TEST_F(ITweenTest, PingPongLoopsWithoutEndAndHoldsWhilePausedOrInactive) {
  auto* key = make("keyicon");
  ITween::scale_to(*key, {{"scale", Vec3{0.6f, 0.6f, 0.6f}},
                          {"time", 0.3f},
                          {"easetype", "linear"},
                          {"looptype", "pingPong"},
                          {"oncomplete", "Never"}});
  // The first 0.3 s shrinks the icon from 1 to 0.6, and the next 0.15 s brings it half the way
  // back, to 0.8.
  seconds(0.45);  // out and halfway back
  expect_near(key->transform().local_scale(), {0.8f, 0.8f, 0.8f});
  world.time().set_time_scale(0);
  seconds(1);
  expect_near(key->transform().local_scale(), {0.8f, 0.8f, 0.8f});
  world.time().set_time_scale(1);
  // Hiding the object must freeze the tween too: the second spent inactive may not advance it, or
  // the scale would have changed by the time it is shown again.
  key->set_active(false);
  seconds(1);
  key->set_active(true);
  expect_near(key->transform().local_scale(), {0.8f, 0.8f, 0.8f});
  seconds(6);
  EXPECT_TRUE(ITween::is_tweening(*key));
}

TEST_F(ITweenTest, RotateByCountsFullTurns) {
  auto* g = make();
  // The amount is in turns, so 0.25 means 90 degrees, with 45 reached at half time.
  ITween::rotate_by(*g, {{"y", 0.25f}, {"time", 1.0f}, {"easetype", "linear"}});
  seconds(0.5);
  EXPECT_NEAR(g->transform().local_euler_angles().y, 45, 1e-2);
  seconds(0.5);
  EXPECT_NEAR(g->transform().local_euler_angles().y, 90, 1e-2);
}

TEST_F(ITweenTest, SpeedStandsInForTime) {
  auto* g = make();
  // Six units at 3 units a second make a move of 2 s, so after one second the object is at 3.
  ITween::move_to(*g, {{"position", Vec3{6, 0, 0}}, {"speed", 3.0f}, {"easetype", "linear"}});
  seconds(1);
  EXPECT_NEAR(g->transform().position().x, 3, 1e-3);
  seconds(1);
  EXPECT_EQ(g->transform().position().x, 6);
}

TEST_F(ITweenTest, DelayWaitsInScaledTime) {
  auto* g = make();
  ITween::move_to(*g, {{"x", 1.0f}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", "linear"}});
  // The paused second must not use up the delay. After resuming, 0.5 s ends the delay with x still
  // 0, and 0.25 s more is half of the move.
  world.time().set_time_scale(0);
  seconds(1);
  world.time().set_time_scale(1);
  seconds(0.5);
  EXPECT_NEAR(g->transform().position().x, 0, 1e-5);
  seconds(0.25);
  EXPECT_NEAR(g->transform().position().x, 0.5f, 1e-3);
}

TEST_F(ITweenTest, ShakeJittersLessAndLessThenReturnsHome) {
  auto* g = make();
  g->transform().set_position({1, 2, 3});
  ITween::shake_position(*g, {0.5f, 0.5f, 0}, 0.7f);
  float early = 0, late = 0;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    early = std::max(early, distance(g->transform().position(), {1, 2, 3}));
  }
  // The shake lasts 42 frames. Ten are sampled early, 22 are skipped, and frames 33 to 40 are
  // sampled late, where the jitter must have shrunk to less than half.
  frames(22);
  for (int i = 0; i < 8; ++i) {
    frames(1);
    late = std::max(late, distance(g->transform().position(), {1, 2, 3}));
    // The amount on z is 0, so that axis must stay exactly 3 and not merely close to it.
    EXPECT_EQ(g->transform().position().z, 3);
  }
  EXPECT_GT(early, 0.1f);
  EXPECT_LT(late, early / 2);
  frames(2);
  EXPECT_EQ(g->transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(ITweenTest, RotationShakeJittersTheAnglesThenRestoresThem) {
  auto* g = make();
  g->transform().set_local_euler_angles({0, 90, 0});
  auto* moved = make();
  moved->transform().set_position({1, 2, 3});
  ITween::shake_rotation(*g, {0.5f, 0.5f, 0.5f}, 0.35f);
  float widest = 0;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    widest = std::max(
        widest, engine::angle_between(g->transform().rotation(), engine::Quat::euler(0, 90, 0)));
    EXPECT_EQ(g->transform().position(), Vec3::zero());  // the place is left alone
  }
  EXPECT_GT(widest, 0.05f);
  // Half a degree on three axes together gives about sqrt(3) * 0.5 = 0.87 degrees at most, hence
  // the bound of 0.9.
  EXPECT_LE(widest, 0.9f);  // within half a degree on each axis
  frames(15);
  EXPECT_LT(engine::angle_between(g->transform().rotation(), engine::Quat::euler(0, 90, 0)), 1e-3f);
}

TEST_F(ITweenTest, PathsPassThroughTheirPoints) {
  const std::vector<Vec3> line{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  EXPECT_NEAR(ITween::path_length(line), 10, 1e-3);
  const std::vector<Vec3> bend{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}};
  auto* g = make();
  struct Case {
    float percent;
    Vec3 expected;
  };
  // Percentages outside 0 to 1 are held to the ends: -1 gives the first point and 2 the last.
  for (Case c : {Case{0, {0, 0, 0}}, Case{0.5f, {5, 0, 5}}, Case{1, {10, 0, 0}},
                 Case{-1, {0, 0, 0}}, Case{2, {10, 0, 0}}}) {
    ITween::put_on_path(*g, bend, c.percent);
    expect_near(g->transform().position(), c.expected);
  }
  // The straight lines through the three points add up to 2 * sqrt(50), about 14.14, and a curve
  // through the same points must be longer.
  EXPECT_GT(ITween::path_length(bend), 2 * std::sqrt(50.0f));
}

TEST_F(ITweenTest, PathMoveStartsWhereTheObjectStandsAndFacesAhead) {
  auto* g = make();
  g->transform().set_position({0, 0, -5});
  // The object stands 5 units behind the first path point, so the path has to begin at its own
  // place. It therefore sets off along +z, which is what the facing check after one frame relies
  // on.
  ITween::move_to(*g, {{"path", std::vector<Vec3>{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}},
                       {"time", 2.0f},
                       {"easetype", "linear"},
                       {"orienttopath", true}});
  frames(1);
  EXPECT_LT(distance(g->transform().position(), {0, 0, -5}), 0.2f);  // no jump onto the path
  EXPECT_LT(engine::angle_between(g->transform().forward(), Vec3::forward()), 15);
  seconds(2);
  expect_near(g->transform().position(), {10, 0, 0});
}

}  // namespace
