// The animator's state machine, parameters and timed events, stepped through
// real frames of a world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "tests/engine/animation/animation_fixture.h"

namespace {

using engine::Animator;
using V = std::vector<std::string>;

// Adds nothing to the shared fixture. It gives the tests here their suite name and is the base
// that PunchEventTest combines with a float parameter.
class AnimatorTest : public vtest::AnimationTest {};

// --- transitions ----------------------------------------------------------------

struct TransitionCase {
  const char* what;
  std::function<void(Animator&, engine::World&)> act;
  const char* state;
  // Null in rows that need no more than the state name. The loop tests it before the call, because
  // calling an empty std::function throws.
  std::function<void(const Animator&)> also = nullptr;
};

// The rows share one world but each gets an animator of its own, so a row must judge the animator
// it is handed and nothing else in the world.
TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
  const TransitionCase cases[] = {
      {"a trigger is taken and consumed",
       [](Animator& a, engine::World& w) {
         a.set_trigger("Go");
         // One frame is enough to test the trigger, enter Wave and clear Go. The check below reads
         // the trigger through get_bool, so false there means the transition used it up.
         w.step_frames(1);
       },
       "Wave", [](const Animator& a) { EXPECT_FALSE(a.get_bool("Go")); }},
      {"a state with an exit time plays to it",
       [](Animator& a, engine::World& w) {
         a.set_trigger("Go");
         // This row and the next bracket the return to Idle: still in Wave 0.45 s after the
         // trigger, out of it by 0.55 s.
         w.step_seconds(0.45);
       },
       "Wave"},
      {"an exit time of 1 returns once the clip has played",
       [](Animator& a, engine::World& w) {
         a.set_trigger("Go");
         // By now Go has been consumed, yet times_triggered still gives 1: it counts the calls to
         // set_trigger, not whether the trigger is set.
         w.step_seconds(0.55);
       },
       "Idle", [](const Animator& a) { EXPECT_EQ(a.times_triggered("Go"), 1); }},
      {"a trigger no transition tests stays set until one does",
       [](Animator& a, engine::World& w) {
         a.set_bool("Run", true);
         w.step_frames(1);
         a.set_trigger("Go");
         // Run does not test Go, so the trigger has to outlast these five frames without expiring.
         w.step_frames(5);
         EXPECT_TRUE(a.is_in_state("Run"));
         EXPECT_TRUE(a.get_bool("Go"));
         a.set_bool("Run", false);
         // Two frames leave room for both steps: Run back to Idle, then Idle to Wave on the
         // trigger that was left set.
         w.step_frames(2);
       },
       "Wave"},
      {"a bool set true",
       [](Animator& a, engine::World& w) {
         a.set_bool("Run", true);
         w.step_frames(1);
       },
       "Run"},
      {"a bool cleared again",
       [](Animator& a, engine::World& w) {
         a.set_bool("Run", true);
         w.step_frames(3);
         a.set_bool("Run", false);
         w.step_frames(1);
       },
       "Idle"},
      {"an int equal to the any-state value, from another state",
       [](Animator& a, engine::World& w) {
         a.set_bool("Run", true);
         w.step_frames(2);
         a.set_integer("State", 2);
         // Run is still true and the animator is in Run, not Idle. The any-state transition is
         // tested whatever the current state, so one frame leads to Dead.
         w.step_frames(1);
       },
       "Dead"},
      {"an int of another value",
       [](Animator& a, engine::World& w) {
         // The rows here use 2 for Dead and 3 for Sit. The value 1 must match neither, so nothing
         // moves.
         a.set_integer("State", 1);
         w.step_frames(3);
       },
       "Idle"},
      {"an any-state transition does not restart the state it leads to",
       [](Animator& a, engine::World& w) {
         a.set_integer("State", 2);
         // State stays 2 for the whole second, so the condition holds on every frame of it. A
         // restart on each of them would keep the normalized time near 0; the 0.5 expected below
         // shows that the clip ran on.
         w.step_seconds(1);
       },
       "Dead",
       [](const Animator& a) { EXPECT_NEAR(a.current_state().normalized_time, 0.5, 0.02); }},
      {"an exit time below 1 comes round again in a later loop",
       [](Animator& a, engine::World& w) {
         a.set_integer("State", 3);
         w.step_seconds(1.1);  // 0.1 into Sit's second loop
         // From here the not-equals condition holds, and the exit time alone keeps the animator in
         // Sit.
         a.set_integer("State", 0);
         // 1.1 + 0.25 = 1.35 s is short of the exit point in the second loop. The 0.2 s further
         // down bring it to 1.55 s, which is past it. The exit must not be taken early just
         // because the first loop already passed that point.
         w.step_seconds(0.25);
         EXPECT_TRUE(a.is_in_state("Sit"));
         w.step_seconds(0.2);
       },
       "Idle"},
      {"not-equals does not hold while the int still equals",
       [](Animator& a, engine::World& w) {
         a.set_integer("State", 3);
         // Long enough to pass the exit point of the row above in both the first and the second
         // loop. The state stays all the same, because the exit time and the condition must hold
         // together.
         w.step_seconds(1.6);
       },
       "Sit"},
      {"a float above its threshold",
       [](Animator& a, engine::World& w) {
         a.set_float("Translate", 0.6f);
         w.step_frames(1);
       },
       "Walk"},
      {"a float that is not above stays",
       [](Animator& a, engine::World& w) {
         // Idle keeps 0.5 while the 0.6 of the row above leads to Walk, so 0.5 itself lies on the
         // staying side of the boundary.
         a.set_float("Translate", 0.5f);
         w.step_frames(3);
       },
       "Idle"},
      {"a float below its threshold returns",
       [](Animator& a, engine::World& w) {
         a.set_float("Translate", 0.6f);
         w.step_frames(1);
         // 0.3 would not have led into Walk, but it is not low enough to leave it either; 0.05 is.
         // The gap between the two thresholds keeps a speed that hovers around one value from
         // flipping the state back and forth.
         a.set_float("Translate", 0.3f);
         w.step_frames(3);
         EXPECT_TRUE(a.is_in_state("Walk"));
         a.set_float("Translate", 0.05f);
         w.step_frames(1);
       },
       "Idle"},
      {"a state entered by play tests its own transitions against values set before",
       [](Animator& a, engine::World& w) {
         a.set_float("Translate", 0.6f);
         w.step_frames(1);
         a.set_bool("Run", true);  // Walk does not test it
         w.step_frames(3);
         EXPECT_TRUE(a.is_in_state("Walk"));
         // Translate is still 0.6 and Run still true, so two of Idle's transitions hold on the
         // next frame. The one to Run wins; the one to Walk does not.
         a.play("Idle");
         w.step_frames(1);
       },
       "Run"},
      {"a value that changes and changes back between frames leaves the state",
       [](Animator& a, engine::World& w) {
         a.set_bool("Run", true);
         w.step_frames(2);
         a.set_bool("Run", false);
         // No frame runs between the two calls, so the false value is not seen by any transition.
         // Conditions read the value a parameter has when the frame is stepped; changes are not
         // queued.
         a.set_bool("Run", true);
         w.step_frames(2);
         EXPECT_TRUE(a.is_in_state("Run"));
         // Shows that the quick change back did not leave the animator stuck: it still answers the
         // next parameter.
         a.set_integer("State", 2);
         w.step_frames(1);
       },
       "Dead"},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh animator for each row, so that parameters set by an earlier row cannot carry over.
    Animator* a = animated("transitions.json");
    // The expected states all assume a start in Idle. If that fails, the ASSERT ends the test
    // instead of letting the remaining rows fail for a misleading reason.
    ASSERT_TRUE(a->is_in_state("Idle"));
    c.act(*a, world);
    EXPECT_EQ(a->current_state().name, c.state);
    if (c.also) c.also(*a);
  }
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndKeepsTheTimeOfTheCurrentState) {
  Animator* a = animated("punch.json");
  a->play("Jab");
  // No frame has been stepped yet, so play itself must have made the switch.
  EXPECT_TRUE(a->is_in_state("Jab"));
  seconds(0.25);
  float nt = a->current_state().normalized_time;
  // 0.25 s is half of Jab's 0.5 s. One frame of 1/60 s is about 0.033 of the clip, so the
  // tolerance of 0.04 allows one frame either way.
  EXPECT_NEAR(nt, 0.5, 0.04);
  a->play("Jab");  // already playing: goes on
  EXPECT_FLOAT_EQ(a->current_state().normalized_time, nt);
  // The name with its layer in front means the same state as the bare name.
  a->play("Base Layer.Jab", 0, 0.0f);  // an explicit time restarts
  EXPECT_FLOAT_EQ(a->current_state().normalized_time, 0);
  // An unknown state is ignored and the current one stays.
  a->play("Nowhere");
  EXPECT_TRUE(a->is_in_state("Jab"));
  // is_in_state reports the target as soon as cross_fade is called, without waiting out the 0.2 s
  // of the fade.
  a->cross_fade("Punch", 0.2f);
  EXPECT_TRUE(a->is_in_state("Base Layer.Punch"));
  EXPECT_FLOAT_EQ(a->current_state().length, 0.6f);
}

// --- events ---------------------------------------------------------------------

class PunchEventTest : public AnimatorTest, public ::testing::WithParamInterface<float> {};

// Runs once for each speed in the Values list below. The event log sits on the animator's own
// object and records each call with its argument and its time, so both the order and the moment
// can be checked.
TEST_P(PunchEventTest, OpenAndEndFireAtTheirClipTimesScaledByTheSpeed) {
  const float speed = GetParam();
  auto* obj = make("Hero");
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = animated("punch.json", obj);
  a->set_speed(speed);
  frames(3);
  // The second punch shows that the events come again when the state is entered again.
  for (int punch = 0; punch < 2; ++punch) {
    SCOPED_TRACE(punch);
    // Without this the second pass would find the first punch's two calls ahead of its own.
    events->calls.clear();
    double start = now();
    a->set_trigger("Punch");
    // Scaled like the clip: at speed 2 the punch takes 0.3 s and the wait is 0.5 s, which covers
    // both events and the return to Idle.
    seconds(1.0 / speed);
    EXPECT_EQ(events->methods(), (V{"OpenHitWindow:40", "EndPunching:right"}));
    // An ASSERT, because the lines below index both calls.
    ASSERT_EQ(events->calls.size(), 2u);
    const double frame = world.options().frame_time;
    // At speed 1 the open event is due 0.2 s after the trigger, at speed 2 after 0.1 s. Half a
    // frame of slack ties the call to the frame nearest its clip time; one frame early or late
    // fails.
    EXPECT_NEAR(events->calls[0].time - start, 0.2 / speed, frame / 2);
    EXPECT_NEAR(events->calls[1].time - start, 0.6 / speed, frame / 2);
    EXPECT_TRUE(a->is_in_state("Idle"));
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PunchEventTest, ::testing::Values(1.0f, 2.0f));

TEST_F(AnimatorTest, ALoopingClipFiresEveryEventOfEveryLoopEvenInLongFrames) {
  auto* obj = make("Boxer");
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = animated("punch.json", obj);
  a->play("Jab");
  // 0.35 s frames step over several events, and over the loop's end.
  world.time().set_time_scale(21);
  // This frame covers 0 to 0.35 s and so the events at 0, 0.1 and 0.3 s. The one at time 0 counts
  // too, though the clip starts exactly on it.
  frames(1);
  EXPECT_EQ(events->methods(), (V{"Step:0", "Step:1", "Step:2"}));
  frames(2);  // 0.35..1.05 covers 0.5, 0.6, 0.8 and 1.0
  // The log was not cleared, so the first frame's three events come first, then four new ones.
  // Each start of a loop, at 0.5 and at 1.0 s, gives a Step:0.
  EXPECT_EQ(events->methods(),
            (V{"Step:0", "Step:1", "Step:2", "Step:0", "Step:1", "Step:2", "Step:0"}));
}

TEST_F(AnimatorTest, AtTimeScaleZeroNothingMovesAndTriggersWait) {
  auto* obj = make("Hero");
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = animated("punch.json", obj);
  a->play("Jab");
  // Jab's event at time 0 fires here, so the count taken next comes from a log that is known to
  // hear events.
  frames(1);
  std::size_t calls = events->calls.size();
  world.time().set_time_scale(0);
  a->set_trigger("Punch");
  // play does not depend on time and switches at once even now. The transition on Punch does, and
  // has to wait.
  a->play("Idle");
  frames(30);
  EXPECT_TRUE(a->is_in_state("Idle"));
  EXPECT_FLOAT_EQ(a->current_state().normalized_time, 0);
  EXPECT_TRUE(a->get_bool("Punch"));
  EXPECT_EQ(events->calls.size(), calls);
  world.time().set_time_scale(1);
  // The first frame in which time moves again takes the trigger that was set 30 frames earlier.
  frames(1);
  EXPECT_TRUE(a->is_in_state("Punch"));
}

// A receiver that puts a controller of its own in place of the one whose
// event it receives; the animator holds the only reference to the old one.
class ControllerSwapper : public engine::Behaviour<ControllerSwapper> {
 public:
  // Runs inside the animator's own event dispatch, which is what makes the replacement delicate.
  void Step(int) {
    auto next = std::make_shared<engine::AnimatorController>();
    next->layers.push_back({});
    next->layers[0].name = "Base Layer";
    next->layers[0].states.push_back({});
    next->layers[0].states[0].name = "Swapped";
    // resolve returns the text of an error, empty when there is none. ASSERT_EQ returns from Step
    // on a failure, so an unresolved controller is not installed.
    ASSERT_EQ(next->resolve(), "");
    // Drops the last reference to the old controller while its event is still being sent. The
    // animator must not read the old event definition after this call unless it keeps that
    // controller alive or has copied what it needs.
    game_object().get<Animator>()->set_controller(std::move(next));
  }
  // Events name their function as text, so a method has to be registered under that name to
  // receive them.
  static void register_methods(engine::MethodTable<ControllerSwapper>& m) {
    m.add("Step", &ControllerSwapper::Step);
  }
};

TEST_F(AnimatorTest, AnEventThatReplacesTheControllerStillReachesEveryReceiver) {
  auto* obj = make("Hero");
  // Added before the log so that it hears the event first; the log's turn then comes after the old
  // controller has been replaced.
  obj->add<ControllerSwapper>();
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = obj->add<Animator>();
  {
    auto first = std::make_shared<engine::AnimatorController>();
    first->layers.push_back({});
    first->layers[0].name = "Base Layer";
    first->layers[0].states.push_back({});
    engine::StateDef& walk = first->layers[0].states[0];
    walk.name = "Walk";
    walk.loop = true;
    // At time 0, so that the swap happens as soon as Walk begins to play.
    walk.events.push_back({0.0f, "Step", engine::Value(7)});
    walk.events.push_back({0.5f, "Step", engine::Value(8)});
    ASSERT_EQ(first->resolve(), "");
    // The move leaves the test without a reference of its own. A copy kept here would hold the old
    // controller alive through the swap and hide the case under test.
    a->set_controller(std::move(first));
  }
  frames(3);
  EXPECT_EQ(events->methods(), (V{"Step:7"}));
  EXPECT_TRUE(a->is_in_state("Swapped"));
}

// A receiver that cuts the punch short from its own event.
class Interrupter : public engine::Behaviour<Interrupter> {
 public:
  // Changes the state from within the event that the state is sending.
  void OpenHitWindow(int) { game_object().get<Animator>()->play("Idle"); }
  static void register_methods(engine::MethodTable<Interrupter>& m) {
    m.add("OpenHitWindow", &Interrupter::OpenHitWindow);
  }
};

TEST_F(AnimatorTest, AnEventThatLeavesTheStateEndsThatClipsEvents) {
  auto* obj = make("Hero");
  auto* events = obj->add<vtest::EventLog>();
  obj->add<Interrupter>();
  Animator* a = animated("punch.json", obj);
  a->play("Punch");
  // One long frame that spans both the open and the end event.
  world.time().set_time_scale(48);  // 0.8 s
  // EndPunching at 0.6 s falls due in this same frame, but it must be dropped once the first
  // event's handler has left Punch. Sending the rest of the due events unchecked would announce
  // the end of a punch that was cut short.
  frames(1);
  world.time().set_time_scale(1);
  EXPECT_EQ(events->methods(), (V{"OpenHitWindow:40"}));
  EXPECT_TRUE(a->is_in_state("Idle"));
}

// A receiver that fails, to show that the exception stays within the one call.
class Thrower : public engine::Behaviour<Thrower> {
 public:
  void OpenHitWindow(int) { throw std::runtime_error("no hit box"); }
  static void register_methods(engine::MethodTable<Thrower>& m) {
    m.add("OpenHitWindow", &Thrower::OpenHitWindow);
  }
};

TEST_F(AnimatorTest, AnEventHandlerThatThrowsIsLoggedAndTheClipGoesOn) {
  auto* obj = make("Hero");
  // Added ahead of the log, so the log hears OpenHitWindow only if sending goes on after the
  // exception.
  obj->add<Thrower>();
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = animated("punch.json", obj);
  a->set_trigger("Punch");
  seconds(1);
  // The report names the object, the event's function and the exception's own text.
  EXPECT_TRUE(logged("Hero: animation event OpenHitWindow: no hit box"));
  // The receiver after the one that threw still hears the event.
  EXPECT_EQ(events->methods(), (V{"OpenHitWindow:40", "EndPunching:right"}));
  EXPECT_TRUE(a->is_in_state("Idle"));
}

TEST_F(AnimatorTest, ALayerOfWeightZeroRunsItsStatesButFiresNoEvents) {
  auto* obj = make("Hero");
  auto* events = obj->add<vtest::EventLog>();
  Animator* a = animated("transitions.json", obj);
  int upper = a->layer_index("Upper");
  ASSERT_EQ(upper, 1);
  EXPECT_FLOAT_EQ(a->layer_weight(upper), 0);
  // Parameters belong to the animator as a whole, while each layer tests them with its own
  // transitions: Die moves Upper to Wave and leaves the base layer in Idle. Both layers have a
  // state called Wave, hence the layer index in the checks.
  a->set_trigger("Die");
  frames(2);
  EXPECT_TRUE(a->is_in_state("Upper.Wave", upper));
  EXPECT_TRUE(a->is_in_state("Idle", 0));
  EXPECT_TRUE(events->calls.empty());
  a->set_layer_weight(upper, 1);
  // Restarts Wave from 0 under the new weight. Its event now fires within one frame, so the weight
  // is what held it back before.
  a->play("Wave", upper, 0.0f);
  frames(1);
  EXPECT_EQ(events->methods(), (V{"UpperWave"}));
  a->set_layer_weight(0, 0.0f);  // the base layer always counts fully
  EXPECT_FLOAT_EQ(a->layer_weight(0), 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrInactiveObjectHolds) {
  Animator* a = animated("punch.json");
  a->play("Jab");
  frames(6);
  float nt = a->current_state().normalized_time;
  // Disabling the component and deactivating its object are tried one after the other against the
  // same saved time, so neither may let the clip advance.
  a->set_enabled(false);
  frames(10);
  EXPECT_FLOAT_EQ(a->current_state().normalized_time, nt);
  a->set_enabled(true);
  a->game_object().set_active(false);
  frames(10);
  EXPECT_FLOAT_EQ(a->current_state().normalized_time, nt);
  a->game_object().set_active(true);
  frames(6);
  // Six more frames are 0.1 s, or 0.2 of Jab. A clip that went on from nt gains more than 0.15;
  // one that restarted would reach about 0.2 in all and fail.
  EXPECT_GT(a->current_state().normalized_time, nt + 0.15f);
}

TEST_F(AnimatorTest, AnInstanceOfATemplateAnimatesOnItsOwn) {
  auto* tmpl = world.create_template("Guard");
  tmpl->add<vtest::EventLog>();
  Animator* t = animated("punch.json", tmpl);
  auto* copy = world.instantiate(*tmpl);
  auto* ca = copy->get<Animator>();
  ASSERT_NE(ca, t);
  // The controller object is shared by template and instance. The parameters, the current state
  // and its time belong to each animator, as the checks below show.
  EXPECT_EQ(ca->controller(), t->controller());
  ca->set_trigger("Punch");
  seconds(1);
  EXPECT_EQ(copy->get<vtest::EventLog>()->methods(), (V{"OpenHitWindow:40", "EndPunching:right"}));
  EXPECT_TRUE(tmpl->get<vtest::EventLog>()->calls.empty());
  EXPECT_FALSE(t->get_bool("Punch"));
  EXPECT_TRUE(t->is_in_state("Idle"));
  // A whole second was stepped, yet the template's Idle is still at its start: a template is not
  // animated itself.
  EXPECT_FLOAT_EQ(t->current_state().normalized_time, 0);
}

// --- parameters -----------------------------------------------------------------

TEST_F(AnimatorTest, AControllerKnowsOnlyItsOwnParametersOfTheirOwnTypes) {
  Animator* a = animated("transitions.json");
  a->set_float("Translate", 2.5f);
  a->set_integer("State", 1);
  a->set_bool("Run", true);
  EXPECT_FLOAT_EQ(a->get_float("Translate"), 2.5f);
  EXPECT_EQ(a->get_integer("State"), 1);
  EXPECT_TRUE(a->get_bool("Run"));

  a->set_float("Nope", 1);
  // Set twice on purpose. An unknown name is noted once rather than on every call, so a script
  // that sets it each frame does not flood the log.
  a->set_float("Nope", 2);
  a->set_float("State", 7);  // an int: not a float
  EXPECT_FALSE(a->has_parameter("Nope"));
  EXPECT_FLOAT_EQ(a->get_float("Nope"), 0);
  EXPECT_EQ(a->get_integer("State"), 1);
  int notes = 0;
  for (const auto& l : world.log().lines())
    if (l.text.find("\"Nope\"") != std::string::npos) {
      ++notes;
      // Debug level, because setting a parameter that the controller lacks is tolerated and not
      // treated as an error.
      EXPECT_EQ(l.level, engine::LogLevel::Debug);
    }
  EXPECT_EQ(notes, 1);

  a->set_trigger("Go");
  // No frame runs between setting and withdrawing the trigger, so no transition sees it.
  a->reset_trigger("Go");
  frames(2);
  EXPECT_TRUE(a->is_in_state("Run"));  // Go was withdrawn; Run holds
  // A new controller starts from its own defaults.
  a->set_controller("punch.json");
  // The old controller's parameters go with it, including those that had been set.
  EXPECT_FALSE(a->has_parameter("Run"));
  EXPECT_TRUE(a->is_in_state("Idle"));
}

TEST_F(AnimatorTest, WithoutAControllerParametersAreMadeBySettingThem) {
  auto* a = make("Prop")->add<Animator>();
  EXPECT_FALSE(a->has_parameter("SneakMode"));
  EXPECT_FLOAT_EQ(a->get_float("SneakMode"), 0);
  a->set_float("SneakMode", 1);
  a->set_integer("State", 2);
  a->set_bool("InHand", true);
  a->set_trigger("playerVictory");
  // With no transition to consume it the trigger stays set. The second call does not change that,
  // but it does raise the count to 2.
  a->set_trigger("playerVictory");
  frames(3);
  EXPECT_FLOAT_EQ(a->get_float("SneakMode"), 1);
  EXPECT_EQ(a->get_integer("State"), 2);
  EXPECT_TRUE(a->get_bool("InHand"));
  EXPECT_TRUE(a->get_bool("playerVictory"));
  EXPECT_EQ(a->times_triggered("playerVictory"), 2);
  // With no controller there is no state to report, and valid() is how a caller can tell.
  EXPECT_FALSE(a->current_state().valid());
}

}  // namespace
