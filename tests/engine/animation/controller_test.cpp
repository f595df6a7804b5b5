// Reading controller files: what a sound file becomes, and how each kind of
// authoring fault is reported instead of crashing the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator_controller.h"
#include "tests/engine/animation/animation_fixture.h"

namespace {

using engine::AnimatorController;

// One faulty controller text and what parse must say about it. Only a fragment of the message is
// compared, so the words around it may change without breaking the row.
struct BadFile {
  const char* what;
  const char* json;
  const char* reason;  // a fragment of the reported reason
};

// Unknown keys are refused, not skipped, so a misspelt "lenght" cannot quietly leave a clip at its
// default length. Messages give the place of the fault, as in states[0].length. An event at 0.8 in
// a clip of 0.6 is refused because playback would not reach it. Some rows also rely on the order
// of the checks: the one with both layers and states has two empty lists, and must be refused for
// having both.
const BadFile kBadFiles[] = {
    {"not JSON", R"({"states": [)", "syntax error"},
    {"a list at the top", R"([1, 2])", "expected an object"},
    {"a misspelt key", R"({"states": [{"name": "A", "lenght": 1}]})",
     "states[0]: unknown key \"lenght\""},
    {"a state without a name", R"({"states": [{"length": 1}]})", "states[0]: missing \"name\""},
    {"a length that is text", R"({"states": [{"name": "A", "length": "1"}]})",
     "states[0].length: expected a number"},
    {"a zero length", R"({"states": [{"name": "A", "length": 0}]})", "length must be above 0"},
    {"a state declared twice", R"({"states": [{"name": "A"}, {"name": "A"}]})",
     "state \"A\" is declared twice"},
    {"no states", R"({"states": []})", "has no states"},
    {"both layers and states", R"({"layers": [], "states": []})", "not both"},
    {"an unknown parameter type", R"({"parameters": [{"name": "p", "type": "double"}]})",
     "unknown parameter type \"double\""},
    {"a transition to a missing state",
     R"({"parameters": [{"name": "Go", "type": "trigger"}],
         "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [{"param": "Go"}]}]}]})",
     "no state \"B\""},
    {"a condition on a missing parameter",
     R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "Ghost"}]}]}]})",
     "no parameter \"Ghost\""},
    {"equality on a float",
     R"({"parameters": [{"name": "Translate", "type": "float"}],
         "states": [{"name": "A", "transitions": [{"to": "A",
           "conditions": [{"param": "Translate", "mode": "equals", "value": 1}]}]}]})",
     "does not fit float parameter \"Translate\""},
    {"a number condition without a mode",
     R"({"parameters": [{"name": "State", "type": "int"}],
         "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "State"}]}]}]})",
     "needs a mode"},
    {"an unknown mode",
     R"({"parameters": [{"name": "State", "type": "int"}],
         "states": [{"name": "A", "transitions": [{"to": "A",
           "conditions": [{"param": "State", "mode": "equal"}]}]}]})",
     "unknown mode \"equal\""},
    {"a transition that could never wait",
     R"({"states": [{"name": "A"}, {"name": "B", "transitions": [{"to": "A"}]}]})",
     "needs a condition or an exit time"},
    {"an event past the clip's end",
     R"({"states": [{"name": "Punch", "length": 0.6,
         "events": [{"time": 0.8, "function": "EndPunching"}]}]})",
     "event \"EndPunching\" at 0.8"},
    {"an event without a time", R"({"states": [{"name": "A", "events": [{"function": "F"}]}]})",
     "missing \"time\""},
    {"root motion driven by a bool",
     R"({"parameters": [{"name": "Climb", "type": "bool"}],
         "states": [{"name": "A", "root_motion": {"forward_param": "Climb"}}]})",
     "\"Climb\" must be a float or int parameter"},
};

TEST(AnimatorControllerParse, EachAuthoringFaultIsRefusedWithItsReason) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.what);
    // Declared inside the loop, so that a reason left over from the row before cannot satisfy this
    // one.
    std::string error;
    // A refusal has two halves: a null result, and the reason written to error.
    EXPECT_EQ(AnimatorController::parse(bad.json, error), nullptr);
    EXPECT_NE(error.find(bad.reason), std::string::npos) << "reason was: " << error;
  }
}

TEST(AnimatorControllerParse, ASoundFileKeepsItsStatesEventsAndConditions) {
  std::string error;
  // The "_note" key must pass although an unknown key such as "lenght" is refused in the table
  // above. The text also writes Punch's events latest first and lists the default state second, so
  // that sorting and lookup by name both have something to do.
  auto c = AnimatorController::parse(R"({
    "_note": "authors may leave notes",
    "parameters": [{"name": "Punch", "type": "trigger"}, {"name": "Run", "type": "bool"},
                   {"name": "Speed", "type": "float", "default": 1.5}],
    "layers": [{"name": "Base Layer", "default_state": "Idle", "states": [
      {"name": "Punch", "length": 0.6, "events": [
        {"time": 0.6, "function": "End", "arg": "right"}, {"time": 0.2, "function": "Open", "arg": 40}]},
      {"name": "Idle", "loop": true, "transitions": [
        {"to": "Punch", "conditions": [{"param": "Punch"}, {"param": "Run"}]}]}
    ]}, {"name": "Upper", "weight": 0.25, "states": [{"name": "Empty"}]}]})",
                                     error);
  // Everything below reads through this pointer, so a refusal has to end the test here, with the
  // parser's reason shown.
  ASSERT_NE(c, nullptr) << error;
  ASSERT_EQ(c->layers.size(), 2u);
  const engine::LayerDef& base = c->layers[0];
  // Punch comes first in the list and default_state names Idle, so 1 shows that the name was
  // looked up and not simply the first state taken.
  EXPECT_EQ(base.default_index, 1);
  EXPECT_FLOAT_EQ(c->layers[1].weight, 0.25f);
  EXPECT_FLOAT_EQ(c->parameters[2].default_value, 1.5f);
  // Events come out in the order of their times, whatever order they were written in.
  const auto& events = base.states[0].events;
  // An ASSERT, because both entries are indexed below.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].function, "Open");
  // The argument keeps the type it was written in: 40 is read back as an int, "right" as a string.
  EXPECT_EQ(events[0].arg.as<int>(), 40);
  EXPECT_EQ(events[1].arg.as<std::string>(), "right");
  // Without a mode a trigger is tested as set and a bool as true.
  const auto& t = base.states[1].transitions[0];
  // The target is held as an index into the layer's states, here 0 for Punch, and no longer as a
  // name.
  EXPECT_EQ(t.target, 0);
  EXPECT_EQ(t.conditions[0].mode, engine::ConditionMode::Trigger);
  EXPECT_EQ(t.conditions[1].mode, engine::ConditionMode::True);
  // The layer's name may stand in front of the state's. The next line looks for Punch in the Upper
  // layer and gets -1: the search does not spill over into another layer.
  EXPECT_EQ(c->state_index(0, "Base Layer.Punch"), 0);
  EXPECT_EQ(c->state_index(1, "Punch"), -1);
}

// For tests that load real files through the world's animation system. The helpers build a file's
// path as the log reports it and count the log lines that mention it.
class ControllerFileTest : public vtest::AnimationTest {
 protected:
  // Compared with log text character by character, so it has to join the parts exactly as the
  // animation system does.
  std::string file(const std::string& name) const {
    return std::string(VOSTRAND_TEST_DATA) + "/animation/" + name;
  }
  int lines_naming(const std::string& fragment) const {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the fragment twice still counts once.
    for (const auto& l : world.log().lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(ControllerFileTest, AFileIsParsedOnceAndSharedByItsAnimators) {
  auto* a = animated("punch.json");
  auto* b = animated("punch.json");
  ASSERT_NE(a->controller(), nullptr);
  // The same pointer, not just equal contents: the second request was answered with the controller
  // already loaded.
  EXPECT_EQ(a->controller(), b->controller());
  // The path is kept as it was asked for, without the content root or the animation folder.
  EXPECT_EQ(a->controller_path(), "punch.json");
  EXPECT_TRUE(a->is_in_state("Idle"));
}

TEST_F(ControllerFileTest, ABrokenFileIsLoggedOnceAndItsAnimatorsRunWithoutStates) {
  // The reason is expected right after the file's path and a colon. The syntax row names a line
  // and column, so an edit to broken_syntax.json can change what it must say.
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"broken_target.json", "state \"Idle\" transitions[0]: no state \"Nowhere\""},
      {"broken_syntax.json", "parse error at line 1, column 46"},
      {"missing.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* obj = make("Guard");
    auto* log = obj->add<vtest::EventLog>();
    auto* first = animated(c.name, obj);
    // A second animator asks for the same broken file. The failure has to be remembered like a
    // success, or the file would be reported again for each animator that uses it.
    auto* second = animated(c.name);
    EXPECT_EQ(lines_naming(file(c.name) + ": "), 1);
    EXPECT_TRUE(logged(file(c.name) + ": " + c.reason));
    for (auto* a : {first, second}) {
      EXPECT_EQ(a->controller(), nullptr);
      EXPECT_FALSE(a->current_state().valid());
      // play and set_trigger must do no harm without a controller. The frames that follow would
      // bring out a crash or a stray event.
      a->play("Idle");
      a->set_trigger("Go");
    }
    frames(10);
    EXPECT_TRUE(log->calls.empty());
    // Scripts on the object still read back what they set.
    first->set_integer("State", 2);
    EXPECT_EQ(first->get_integer("State"), 2);
  }
}

TEST_F(ControllerFileTest, ANameThatLeavesTheAnimationFolderIsRefused) {
  // The name leads back into the same folder, to a file that loads well elsewhere in these tests.
  // The refusal therefore rests on the form of the name and not on a missing file.
  auto* a = animated("../animation/punch.json");
  EXPECT_EQ(a->controller(), nullptr);
  EXPECT_TRUE(logged("the name leaves the animation folder"));
}

TEST_F(ControllerFileTest, TheContentRootCanBeMovedAndDropsTheCache) {
  auto& system = world.service<engine::AnimationSystem>();
  // Puts punch.json into the cache, without which the load after the move would prove nothing
  // about dropping it.
  auto before = system.load("punch.json");
  ASSERT_NE(before, nullptr);
  system.set_content_root(std::string(VOSTRAND_TEST_DATA) + "/nowhere");
  // Would still return the cached controller if changing the root kept the cache.
  EXPECT_EQ(system.load("punch.json"), nullptr);
  EXPECT_TRUE(logged("nowhere/animation/punch.json: cannot be read"));
}

}  // namespace
