// When each callback, wait and delayed call lands, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scene_fixture.h"

namespace {

using engine::Routine;

std::vector<std::string>* g_trace = nullptr;
void trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

class Recorder : public engine::Behaviour<Recorder> {
 public:
  void awake() override { trace("awake"); }
  void on_enable() override { trace("enable"); }
  void start() override { trace("start"); }
  void fixed_update() override { trace("fixed"); }
  void update() override { trace("update"); }
  void late_update() override { trace("late"); }
  void on_disable() override { trace("disable"); }
  void on_destroy() override { trace("destroy"); }
  void Ping() { trace("ping"); }
  Routine Frames() {
    trace("r:begin");
    co_await engine::next_frame();
    trace("r:frame");
    co_await engine::end_of_frame();
    trace("r:eof");
    co_await engine::fixed_step();
    trace("r:fixed");
  }
  static void register_methods(engine::MethodTable<Recorder>& m) {
    m.add("Ping", &Recorder::Ping);
    m.add("Frames", &Recorder::Frames);
  }
};

class FrameOrderTest : public vtest::SceneTest {
 protected:
  void SetUp() override { g_trace = &log; }
  void TearDown() override { g_trace = nullptr; }
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(FrameOrderTest, CallbacksOfTheFirstFramesLandInOrder) {
  auto* obj = make("a");
  auto* r = obj->add<Recorder>();
  EXPECT_EQ(take(), (V{"awake", "enable"}));
  r->invoke("Ping", 0);
  r->start_routine("Frames");
  EXPECT_EQ(take(), (V{"r:begin"}));
  frames(1);  // 1/60 s: no fixed step yet (0.02 s)
  EXPECT_EQ(take(), (V{"start", "update", "ping", "r:frame", "late", "r:eof"}));
  frames(1);  // 2/60 s crosses the first fixed step
  EXPECT_EQ(take(), (V{"fixed", "r:fixed", "update", "late"}));
  world.destroy(obj);
  EXPECT_TRUE(take().empty());  // deferred to the end of the frame
  frames(1);
  EXPECT_EQ(take(), (V{"fixed", "update", "late", "disable", "destroy"}));
}

TEST_F(FrameOrderTest, StartWaitsUntilTheCreatorHasSetFields) {
  struct Probe : engine::Behaviour<Probe> {
    int seen = -1, value = 0;
    void start() override { seen = value; }
  };
  auto* p = make()->add<Probe>();
  p->value = 7;
  frames(1);
  EXPECT_EQ(p->seen, 7);
}

TEST_F(FrameOrderTest, DisabledComponentGetsAwakeButNoEnableOrStartUntilEnabled) {
  auto* obj = world.create_template("tmpl");
  obj->add<Recorder>()->set_enabled(false);
  auto* copy = world.instantiate(*obj);
  EXPECT_EQ(take(), (V{"awake"}));
  frames(1);
  EXPECT_TRUE(take().empty());
  copy->get<Recorder>()->set_enabled(true);
  frames(1);
  EXPECT_EQ(take(), (V{"enable", "start", "fixed", "update",
                       "late"}));  // start precedes the first fixed update
}

struct WaitCase {
  const char* name;
  double wait;
  double time_scale;
  int expected_frame;  // frame at which the routine resumes; -1 = not within 200 frames
};

class Waiter : public engine::Behaviour<Waiter> {
 public:
  double seconds = 0;
  bool real = false;
  std::uint64_t resumed_at = 0;
  Routine Wait() {
    if (real)
      co_await engine::wait_realtime(seconds);
    else
      co_await engine::wait_seconds(seconds);
    resumed_at = world().time().frame_count();
  }
};

class WaitTable : public vtest::SceneTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTable, ResumesOnTheFirstFrameThatHasWaitedLongEnough) {
  const WaitCase& c = GetParam();
  auto* w = make()->add<Waiter>();
  w->seconds = c.wait;
  w->real = std::string(c.name).find("real") != std::string::npos;
  world.time().set_time_scale(static_cast<float>(c.time_scale));
  w->start_routine(w->Wait());
  frames(200);
  if (c.expected_frame < 0)
    EXPECT_EQ(w->resumed_at, 0u);
  else
    EXPECT_EQ(w->resumed_at, static_cast<std::uint64_t>(c.expected_frame));
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTable,
                         ::testing::Values(WaitCase{"zero_is_one_frame", 0, 1, 1},
                                           WaitCase{"one_second", 1.0, 1, 60},
                                           WaitCase{"half_a_frame_rounds_up", 0.5 / 60, 1, 1},
                                           WaitCase{"double_speed", 1.0, 2, 30},
                                           WaitCase{"paused_holds", 0.1, 0, -1},
                                           WaitCase{"real_goes_on_while_paused", 0.5, 0, 30}),
                         [](const auto& info) { return std::string(info.param.name) + "_"; });

TEST_F(FrameOrderTest, FixedStepWaitHoldsWhilePausedAndGoesOnInTheResumeFrame) {
  struct Holder : engine::Behaviour<Holder> {
    bool passed = false;
    Routine Hold() {
      co_await engine::fixed_step();
      passed = true;
    }
    void update() override { saw_passed_in_update = passed; }
    bool saw_passed_in_update = false;
  };
  auto* h = make()->add<Holder>();
  world.time().set_time_scale(0);
  h->start_routine(h->Hold());
  frames(30);
  EXPECT_FALSE(h->passed);
  world.time().set_time_scale(1);
  frames(1);  // this frame runs no fixed step (1/60 < 0.02), yet the routine goes on
  EXPECT_TRUE(h->passed);
  EXPECT_TRUE(h->saw_passed_in_update);
}

// At 60 frames and 50 steps a second, frames 1 to 7 run 0, 1, 1, 1, 1, 1, 0
// steps: a wait that begins after frame k goes on in the first later frame that
// runs a step, right after that step and before that frame's update.
struct StepWaitCase {
  const char* name;
  int begin_after_frame;
  int resumes_in_frame;
};

class StepWaitTable : public vtest::SceneTest,
                      public ::testing::WithParamInterface<StepWaitCase> {};

TEST_P(StepWaitTable, ResumesOnlyAfterThePhysicsStepItWaitedFor) {
  struct StepProbe : engine::Service {
    std::vector<std::string>* trace = nullptr;
    void physics_step(engine::World& w, float) override {
      trace->push_back("step " + std::to_string(w.time().frame_count()));
    }
  };
  struct StepWaiter : engine::Behaviour<StepWaiter> {
    std::vector<std::string>* trace = nullptr;
    std::uint64_t steps_at_resume = 0;
    Routine Wait() {
      co_await engine::fixed_step();
      steps_at_resume = world().time().fixed_step_count();
      trace->push_back("resumed " + std::to_string(world().time().frame_count()));
    }
    void update() override {
      trace->push_back("update " + std::to_string(world().time().frame_count()));
    }
  };
  const StepWaitCase& c = GetParam();
  std::vector<std::string> trace;
  world.service<StepProbe>().trace = &trace;
  auto* w = make()->add<StepWaiter>();
  w->trace = &trace;
  frames(c.begin_after_frame);
  std::uint64_t steps_before = world.time().fixed_step_count();
  trace.clear();
  w->start_routine(w->Wait());
  frames(c.resumes_in_frame - c.begin_after_frame - 1);
  EXPECT_EQ(w->steps_at_resume, 0u) << "went on in a frame that ran no step";
  EXPECT_EQ(world.time().fixed_step_count(), steps_before);
  trace.clear();
  frames(1);
  std::string f = std::to_string(c.resumes_in_frame);
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0], "step " + f);
  EXPECT_EQ(trace[1], "resumed " + f);
  EXPECT_EQ(trace[2], "update " + f);
  EXPECT_EQ(w->steps_at_resume, steps_before + 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepWaitTable,
                         ::testing::Values(StepWaitCase{"before_the_first_frame", 0, 2},
                                           StepWaitCase{"after_a_frame_without_a_step", 1, 2},
                                           StepWaitCase{"after_a_frame_with_a_step", 2, 3},
                                           StepWaitCase{"after_frame_five", 5, 6},
                                           StepWaitCase{"after_frame_six_skips_seven", 6, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrderTest, StepWaitBegunInAFrameWithoutAStepWaitsForTheNextStep) {
  // Begun in frame 7's update (a frame without a step): frame 8's step releases it.
  struct LateWaiter : engine::Behaviour<LateWaiter> {
    std::uint64_t resumed_in = 0;
    void update() override {
      if (world().time().frame_count() == 7) start_routine(Wait());
    }
    Routine Wait() {
      co_await engine::fixed_step();
      resumed_in = world().time().frame_count();
    }
  };
  auto* w = make()->add<LateWaiter>();
  frames(7);
  EXPECT_EQ(w->resumed_in, 0u);
  frames(1);
  EXPECT_EQ(w->resumed_in, 8u);
}

TEST_F(FrameOrderTest, DelayedCallsRunInSchedulingOrderAndHoldWhilePaused) {
  struct Caller : engine::Behaviour<Caller> {
    std::vector<std::string> calls;
    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    static void register_methods(engine::MethodTable<Caller>& m) {
      m.add("A", &Caller::A);
      m.add("B", &Caller::B);
    }
  };
  auto* c = make()->add<Caller>();
  c->invoke("B", 0.5f);
  c->invoke("A", 0.5f);
  c->invoke("Missing", 0.1f);  // a name the class lacks does nothing
  world.time().set_time_scale(0);
  seconds(2);
  EXPECT_TRUE(c->calls.empty());
  EXPECT_TRUE(c->is_invoking("A"));
  world.time().set_time_scale(1);
  seconds(0.5);
  EXPECT_EQ(c->calls, (V{"B", "A"}));
  EXPECT_FALSE(c->is_invoking());
}

TEST_F(FrameOrderTest, DelayedCallsSurviveDeactivationAndEndWithTheObject) {
  struct Counter : engine::Behaviour<Counter> {
    int n = 0;
    void Tick() { ++n; }
    static void register_methods(engine::MethodTable<Counter>& m) { m.add("Tick", &Counter::Tick); }
  };
  auto* obj = make();
  auto* c = obj->add<Counter>();
  c->invoke_repeating("Tick", 0.1f, 0.1f);
  obj->set_active(false);
  seconds(0.35);
  EXPECT_EQ(c->n, 3);
  engine::Ref<Counter> ref(c);
  world.destroy(obj);
  frames(1);
  EXPECT_FALSE(ref);
  seconds(1);  // nothing left to call: no crash, nothing logged
  EXPECT_TRUE(world.log().lines().empty());
}

}  // namespace

// The frame loop passes by callbacks a class leaves empty; every one that is
// overridden, here or in a base component, still lands every frame, whatever
// sits beside it on the object.
TEST_F(FrameOrderTest, OverriddenCallbacksLandEveryFrameBesideEmptyOnes) {
  struct Quiet : engine::Behaviour<Quiet> {};
  struct Ticker : engine::Behaviour<Ticker> {
    void update() override { trace("tick"); }
  };
  struct LateTicker : engine::Behaviour<LateTicker, Ticker> {
    void late_update() override { trace("late tick"); }
  };
  struct Gui : engine::Behaviour<Gui> {
    void fixed_update() override { trace("fixed gui"); }
    void on_gui() override { trace("gui"); }
  };
  auto* obj = make("a");
  obj->add<Quiet>();
  obj->add<LateTicker>();
  obj->add<Quiet>();
  obj->add<Gui>();
  make("b")->add<Ticker>();
  frames(1);
  EXPECT_EQ(take(), (V{"tick", "tick", "late tick", "gui"}));
  for (int i = 0; i < 3; ++i) {
    frames(1);  // 2/60, 3/60 and 4/60 s: each crosses one fixed step
    EXPECT_EQ(take(), (V{"fixed gui", "tick", "tick", "late tick", "gui"})) << "frame " << i + 2;
  }
}

// What a class leaves empty is known from its type as soon as it is added;
// a class whose overrides cannot be seen from its type (one that skipped its
// own Behaviour, one that keeps its override private) is called all the same.
TEST_F(FrameOrderTest, CallbacksAClassCannotBeSeenToOverrideStillLand) {
  using engine::Component;
  struct Quiet : engine::Behaviour<Quiet> {};
  struct Sneaky : Quiet {
    void update() override { trace("sneaky"); }
  };
  class Private : public engine::Behaviour<Private> {
    void late_update() override { trace("private"); }
  };
  struct Toucher : engine::Behaviour<Toucher> {
    void on_trigger_enter(engine::Collider&) override {}
  };
  auto* obj = make("a");
  auto* quiet = obj->add<Quiet>();
  auto* sneaky = obj->add<Sneaky>();
  auto* hidden = obj->add<Private>();
  auto* toucher = obj->add<Toucher>();
  for (auto bit : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate,
                   Component::kOnGui, Component::kTriggerEnter, Component::kCollisionExit})
    EXPECT_TRUE(quiet->lacks(bit)) << bit;
  EXPECT_FALSE(sneaky->lacks(Component::kUpdate));
  EXPECT_FALSE(hidden->lacks(Component::kLateUpdate));
  EXPECT_FALSE(toucher->lacks(Component::kTriggerEnter));
  EXPECT_TRUE(toucher->lacks(Component::kTriggerStay));
  EXPECT_TRUE(toucher->lacks(Component::kUpdate));
  for (int i = 0; i < 2; ++i) {
    frames(1);
    EXPECT_EQ(take(), (V{"sneaky", "private"})) << "frame " << i + 1;
  }
}

// The update pass follows the objects in the order they were made, and each
// object's components in the order they were added, while objects and
// components come and go between frames and during the pass itself.
TEST_F(FrameOrderTest, UpdatePassKeepsObjectOrderAsObjectsAndComponentsComeAndGo) {
  struct Named : engine::Behaviour<Named> {
    std::string name;
    std::function<void(Named&)> on_update;
    void update() override {
      trace(name);
      if (on_update) std::exchange(on_update, nullptr)(*this);
    }
  };
  auto named = [](engine::GameObject* g, std::string name) {
    auto* n = g->add<Named>();
    n->name = std::move(name);
    return n;
  };
  auto* a = make("a");
  auto* b = make("b");
  named(a, "a1");
  named(b, "b1");
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "b1"}));

  // Added later to the older object: still before the newer object's.
  named(a, "a2");
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a2", "b1"}));

  // Made and added during the pass: from the next frame on, in order.
  named(b, "b2")->on_update = [&](Named&) {
    named(make("c"), "c1");
    named(a, "a3");
  };
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a2", "b1", "b2"}));
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a2", "a3", "b1", "b2", "c1"}));

  // A component and an object destroyed: gone from the next frame on.
  world.destroy(a->components()[1].get());
  world.destroy(b);
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a2", "a3", "b1", "b2", "c1"}));
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a3", "c1"}));

  // Deactivated and disabled: passed by, and back in place once active.
  a->set_active(false);
  frames(1);
  EXPECT_EQ(take(), (V{"c1"}));
  a->set_active(true);
  frames(1);
  EXPECT_EQ(take(), (V{"a1", "a3", "c1"}));
}

// Records its object's name at each activity callback.
class Witness : public engine::Behaviour<Witness> {
 public:
  void awake() override { trace("awake " + game_object().name()); }
  void on_enable() override { trace("enable " + game_object().name()); }
  void on_disable() override { trace("disable " + game_object().name()); }
};

TEST_F(FrameOrderTest, ATreeSwitchedOffAndOnCallsEachObjectOnceParentsFirst) {
  struct Shape {
    const char* what;
    int children;       // of the root
    int grandchildren;  // of each child
  };
  // Around the number of objects a change handles without the heap, and well past it.
  const Shape shapes[] = {{"one object", 0, 0},    {"sixteen", 15, 0}, {"seventeen", 16, 0},
                          {"wide and deep", 4, 9}, {"deep", 1, 40},    {"many leaves", 60, 0}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    engine::GameObject* root = make("root");
    root->add<Witness>();
    // The names in the order a walk parents first, left to right, meets them;
    // the third child is switched off itself and is passed by with its own.
    std::vector<std::string> order{"root"};
    for (int c = 0; c < s.children; ++c) {
      const std::string child = "c" + std::to_string(c);
      engine::GameObject* g = world.create(child, &root->transform());
      g->add<Witness>();
      if (c == 2) g->set_active(false);
      if (c != 2) order.push_back(child);
      for (int k = 0; k < s.grandchildren; ++k) {
        const std::string name = child + "." + std::to_string(k);
        world.create(name, &g->transform())->add<Witness>();
        if (c != 2) order.push_back(name);
      }
    }
    take();
    root->set_active(false);
    V expected;
    for (const std::string& n : order) expected.push_back("disable " + n);
    EXPECT_EQ(take(), expected);
    root->set_active(true);
    expected.clear();
    for (const std::string& n : order) expected.push_back("enable " + n);
    EXPECT_EQ(take(), expected);
    world.destroy(root);
    frames(1);
    take();
  }
}
