/*
 * Builds an animator controller from JSON text in two passes. In the first, parse() descends
 * through layers, states and transitions with small readers that check types and keys and throw
 * BadData at the first fault; parse() catches that, as well as the JSON library's own exceptions,
 * and turns it into a null result with an error text. In the second, resolve() checks what needs
 * the whole controller: unique names, ranges, and whether modes fit parameter types. It also turns
 * names into indexes and sorts events, and reports faults by return value, so controllers built in
 * code can use it too.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown while reading; its text names the place in the file ("states[2].length: ...").
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets parameter_type() and event_arg() end in a call to it without a return. An
// empty `where` stands for the root of the file, so the message then has no place in front.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw BadData(where.empty() ? what : where + ": " + what);
}

// Builds the place shown in messages one step at a time: at("", "states", 2) gives "states[2]",
// and at("states[2]", "length") then gives "states[2].length".
std::string at(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}
std::string at(const std::string& where, std::string_view key, std::size_t i) {
  return at(where, key) + "[" + std::to_string(i) + "]";
}

// A misspelt key would silently change behaviour, so every key must be known;
// keys starting with "_" are the author's notes.
void only_keys(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
  // Iterator keys exist only on JSON objects, so callers run expect_object() on `j` before coming
  // here.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (!k.empty() && k[0] == '_') continue;
    if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
      fail(where, "unknown key \"" + k + "\"");
  }
}

// The fallback covers only an absent key. A key that is present with another type, null included,
// is an error, so a wrong value is not mistaken for the default.
float number(const Json& j, const std::string& where, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) fail(at(where, key), "expected a number");
  return it->get<float>();
}

bool boolean(const Json& j, const std::string& where, const char* key, bool fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) fail(at(where, key), "expected true or false");
  return it->get<bool>();
}

// `required` asks only that the key be present: an empty text passes here, and resolve() later
// refuses empty names of parameters, states and event functions.
std::string text(const Json& j, const std::string& where, const char* key, bool required) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) fail(where, std::string("missing \"") + key + "\"");
    return {};
  }
  if (!it->is_string()) fail(at(where, key), "expected a text");
  return it->get<std::string>();
}

// Answers a reference, not a copy: either into `j`, so it must not outlive the parsed document, or
// to one shared empty list, which lets callers loop without a special case for an absent key.
const Json& array(const Json& j, const std::string& where, const char* key) {
  static const Json empty = Json::array();
  auto it = j.find(key);
  if (it == j.end()) return empty;
  if (!it->is_array()) fail(at(where, key), "expected a list");
  return *it;
}

void expect_object(const Json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "expected an object");
}

ParameterType parameter_type(const std::string& s, const std::string& where) {
  if (s == "float") return ParameterType::Float;
  if (s == "int") return ParameterType::Int;
  if (s == "bool") return ParameterType::Bool;
  if (s == "trigger") return ParameterType::Trigger;
  fail(where, "unknown parameter type \"" + s + "\" (float, int, bool or trigger)");
}

// Leaves `out` untouched when the name is unknown; the caller then raises the error, because it
// knows the place in the file.
bool condition_mode(const std::string& s, ConditionMode& out) {
  static const std::pair<const char*, ConditionMode> modes[] = {
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
      {"equals", ConditionMode::Equals},   {"not_equals", ConditionMode::NotEquals},
      {"true", ConditionMode::True},       {"false", ConditionMode::False},
      {"trigger", ConditionMode::Trigger},
  };
  for (const auto& [name, mode] : modes)
    if (s == name) {
      out = mode;
      return true;
    }
  return false;
}

Value event_arg(const Json& j, const std::string& where) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return Value(j.get<bool>());
  // Integers must be tested before numbers in general, since is_number() is true for both. An
  // argument written 3 thus stays an int, while 3.0 becomes a float.
  if (j.is_number_integer()) return Value(j.get<int>());
  if (j.is_number()) return Value(j.get<float>());
  if (j.is_string()) return Value(j.get<std::string>());
  fail(where, "expected a number, a text or true/false");
}

using Params = std::vector<ParameterDef>;

// `params` must already hold every declared parameter, because a condition without a mode takes
// its meaning from the parameter's type. The target and the parameter indexes stay at -1 until
// resolve() fills them.
Transition read_transition(const Json& j, const std::string& where, const Params& params) {
  expect_object(j, where);
  only_keys(j, where,
            {"to", "conditions", "exit_time", "duration", "offset", "can_transition_to_self"});
  Transition t;
  t.to = text(j, where, "to", true);
  // The fallback is -1 and not 0 because resolve() treats a negative value as "no exit time",
  // while 0 is a real exit time that lets a transition do without conditions.
  t.exit_time = number(j, where, "exit_time", -1);
  t.duration = number(j, where, "duration", 0);
  t.offset = number(j, where, "offset", 0);
  t.can_transition_to_self = boolean(j, where, "can_transition_to_self", false);
  const Json& conds = array(j, where, "conditions");
  for (std::size_t i = 0; i < conds.size(); ++i) {
    std::string w = at(where, "conditions", i);
    expect_object(conds[i], w);
    only_keys(conds[i], w, {"param", "mode", "value"});
    Condition c;
    c.parameter = text(conds[i], w, "param", true);
    std::string mode = text(conds[i], w, "mode", false);
    if (!mode.empty()) {
      if (!condition_mode(mode, c.mode))
        fail(w, "unknown mode \"" + mode +
                    "\" (greater, less, equals, not_equals, true, false or trigger)");
    } else {
      // Without a mode a trigger is tested as set and a bool as true.
      auto p = std::find_if(params.begin(), params.end(),
                            [&](const ParameterDef& d) { return d.name == c.parameter; });
      // Condition::mode starts as True, so a bool needs no branch here. An undeclared parameter
      // passes with that mode too, and resolve() reports it as missing before it looks at the
      // mode.
      if (p != params.end() && p->type == ParameterType::Trigger) c.mode = ConditionMode::Trigger;
      // Left at True, the mode could never fit a number; failing here gives a message that says
      // what is absent instead of a mismatch from resolve().
      if (p != params.end() && (p->type == ParameterType::Float || p->type == ParameterType::Int))
        fail(w, "a condition on a number needs a mode");
    }
    c.threshold = number(conds[i], w, "value", 0);
    t.conditions.push_back(std::move(c));
  }
  return t;
}

// Reads the state's shape only. Ranges, such as a length above 0 or events inside the clip, are
// left to resolve(), so that controllers built in code meet the same checks.
StateDef read_state(const Json& j, const std::string& where, const Params& params) {
  expect_object(j, where);
  only_keys(j, where, {"name", "length", "loop", "speed", "events", "transitions", "root_motion"});
  StateDef s;
  s.name = text(j, where, "name", true);
  s.length = number(j, where, "length", 1);
  s.loop = boolean(j, where, "loop", false);
  s.speed = number(j, where, "speed", 1);
  const Json& events = array(j, where, "events");
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string w = at(where, "events", i);
    expect_object(events[i], w);
    only_keys(events[i], w, {"time", "function", "arg"});
    AnimationEventDef e;
    e.time = number(events[i], w, "time", 0);
    // number() would quietly give 0 for an absent time and fire the event at the clip's start, so
    // the key itself is checked.
    if (!events[i].contains("time")) fail(w, "missing \"time\"");
    e.function = text(events[i], w, "function", true);
    if (auto it = events[i].find("arg"); it != events[i].end())
      e.arg = event_arg(*it, at(w, "arg"));
    s.events.push_back(std::move(e));
  }
  const Json& transitions = array(j, where, "transitions");
  for (std::size_t i = 0; i < transitions.size(); ++i)
    s.transitions.push_back(read_transition(transitions[i], at(where, "transitions", i), params));
  if (auto it = j.find("root_motion"); it != j.end()) {
    std::string w = at(where, "root_motion");
    expect_object(*it, w);
    only_keys(*it, w,
              {"forward_param", "forward_scale", "forward_speed", "vertical_param",
               "vertical_scale", "vertical_speed"});
    // The presence of the object is what switches root motion on: an empty one counts, with speeds
    // of 0 and scales of 1. resolve() looks up the two parameter names only when this flag is set.
    s.has_root_motion = true;
    RootMotionDef& r = s.root_motion;
    r.forward_param = text(*it, w, "forward_param", false);
    r.forward_scale = number(*it, w, "forward_scale", 1);
    r.forward_speed = number(*it, w, "forward_speed", 0);
    r.vertical_param = text(*it, w, "vertical_param", false);
    r.vertical_scale = number(*it, w, "vertical_scale", 1);
    r.vertical_speed = number(*it, w, "vertical_speed", 0);
  }
  return s;
}

// With `top_level`, `j` is the root of a file that has no "layers" list. parse() has already
// checked its type and keys, which include "parameters", a key the check below would refuse. Such
// a layer gets a fixed name, so "Base Layer.Idle" finds its state "Idle", and keeps the default
// weight of 1.
LayerDef read_layer(const Json& j, const std::string& where, bool top_level, const Params& params) {
  LayerDef l;
  if (top_level) {
    l.name = "Base Layer";
  } else {
    expect_object(j, where);
    only_keys(j, where, {"name", "weight", "default_state", "states", "any_state"});
    l.name = text(j, where, "name", true);
    l.weight = number(j, where, "weight", 1);
  }
  l.default_state = text(j, where, "default_state", false);
  const Json& states = array(j, where, "states");
  for (std::size_t i = 0; i < states.size(); ++i)
    l.states.push_back(read_state(states[i], at(where, "states", i), params));
  const Json& any = array(j, where, "any_state");
  for (std::size_t i = 0; i < any.size(); ++i)
    l.any_state.push_back(read_transition(any[i], at(where, "any_state", i), params));
  return l;
}

}  // namespace

// On success `error` is left as it was, so callers should judge by the pointer. `source` stays
// empty here, since only the text is known.
std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view json_text,
                                                              std::string& error) {
  try {
    Json root = Json::parse(json_text.begin(), json_text.end());
    expect_object(root, "");
    auto c = std::make_shared<AnimatorController>();
    // Parameters come before layers whatever their order in the file, because read_transition()
    // looks up their types.
    const Json& params = array(root, "", "parameters");
    for (std::size_t i = 0; i < params.size(); ++i) {
      std::string w = at("", "parameters", i);
      expect_object(params[i], w);
      only_keys(params[i], w, {"name", "type", "default"});
      ParameterDef p;
      p.name = text(params[i], w, "name", true);
      p.type = parameter_type(text(params[i], w, "type", true), at(w, "type"));
      if (auto it = params[i].find("default"); it != params[i].end()) {
        if (it->is_boolean()) {
          p.default_value = it->get<bool>() ? 1.0f : 0.0f;
        } else if (it->is_number()) {
          p.default_value = it->get<float>();
        } else {
          fail(at(w, "default"), "expected a number or true/false");
        }
      }
      c->parameters.push_back(std::move(p));
    }
    // A file with neither key is read as a single layer without states, which resolve() then
    // refuses with "has no states".
    bool has_layers = root.contains("layers");
    bool has_states = root.contains("states");
    if (has_layers && has_states) fail("", "give either \"layers\" or \"states\", not both");
    if (has_layers) {
      // Next to "layers", a root "default_state" or "any_state" is an unknown key, as each layer
      // carries its own.
      only_keys(root, "", {"parameters", "layers"});
      const Json& layers = array(root, "", "layers");
      for (std::size_t i = 0; i < layers.size(); ++i)
        c->layers.push_back(read_layer(layers[i], at("", "layers", i), false, c->parameters));
    } else {
      only_keys(root, "", {"parameters", "states", "default_state", "any_state"});
      c->layers.push_back(read_layer(root, "", true, c->parameters));
    }
    std::string why = c->resolve();
    if (!why.empty()) {
      error = why;
      return nullptr;
    }
    return c;
  } catch (const Json::exception& e) {
    // nlohmann's messages start with "[json.exception.parse_error.101] "; keep the readable part.
    std::string what = e.what();
    if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
    error = what;
  } catch (const BadData& e) {
    error = e.what();
  }
  return nullptr;
}

// Stops at the first fault, so after a failure some indexes may be filled and others not. The
// indexes are positions in the vectors: adding, removing or reordering parameters or states calls
// for another resolve(). Running it again is harmless, as each index is computed afresh from its
// name and sorted events stay as they are.
std::string AnimatorController::resolve() {
  std::set<std::string, std::less<>> seen;
  for (const ParameterDef& p : parameters) {
    if (p.name.empty()) return "a parameter has an empty name";
    if (!seen.insert(p.name).second) return "parameter \"" + p.name + "\" is declared twice";
  }
  if (layers.empty()) return "no layers";

  // The target is looked up only in the transition's own layer, so a transition cannot lead into
  // another one. `where` names the place, as in: layer "Base Layer" any_state[0].
  auto resolve_transition = [&](int layer, Transition& t, const std::string& where) -> std::string {
    t.target = state_index(layer, t.to);
    if (t.target < 0) return where + ": no state \"" + t.to + "\"";
    // With neither a condition nor an exit time, nothing would hold the transition back, and its
    // source state would be left as soon as it was checked.
    if (t.conditions.empty() && t.exit_time < 0)
      return where + ": a transition needs a condition or an exit time";
    if (t.offset < 0 || t.offset > 1) return where + ": offset must lie in 0..1";
    for (Condition& c : t.conditions) {
      c.parameter_index = parameter_index(c.parameter);
      if (c.parameter_index < 0) return where + ": no parameter \"" + c.parameter + "\"";
      ParameterType type = parameters[c.parameter_index].type;
      // Stays false unless a case below accepts the type. Equality is for ints only, and a trigger
      // goes only with the trigger mode, so "true" on a trigger is refused.
      bool fits = false;
      switch (c.mode) {
        case ConditionMode::Greater:
        case ConditionMode::Less:
          fits = type == ParameterType::Float || type == ParameterType::Int;
          break;
        case ConditionMode::Equals:
        case ConditionMode::NotEquals:
          fits = type == ParameterType::Int;
          break;
        case ConditionMode::True:
        case ConditionMode::False:
          fits = type == ParameterType::Bool;
          break;
        case ConditionMode::Trigger:
          fits = type == ParameterType::Trigger;
          break;
      }
      if (!fits)
        return where + ": the mode does not fit " + std::string(to_string(type)) + " parameter \"" +
               c.parameter + "\"";
    }
    return {};
  };

  std::set<std::string, std::less<>> layer_names;
  for (std::size_t li = 0; li < layers.size(); ++li) {
    LayerDef& l = layers[li];
    std::string lw = "layer \"" + l.name + "\"";
    if (!layer_names.insert(l.name).second) return lw + " is declared twice";
    // This check also makes the fallback to index 0 below valid, as there is a first state to
    // point at.
    if (l.states.empty()) return lw + " has no states";
    if (l.weight < 0 || l.weight > 1) return lw + ": weight must lie in 0..1";
    std::set<std::string, std::less<>> names;
    // State names are checked before any transition is resolved, so the lookups by name below
    // cannot hit an empty or repeated one.
    for (const StateDef& s : l.states) {
      if (s.name.empty()) return lw + ": a state has an empty name";
      if (!names.insert(s.name).second) return lw + ": state \"" + s.name + "\" is declared twice";
    }
    l.default_index =
        l.default_state.empty() ? 0 : state_index(static_cast<int>(li), l.default_state);
    if (l.default_index < 0) return lw + ": no default state \"" + l.default_state + "\"";
    for (std::size_t i = 0; i < l.any_state.size(); ++i) {
      std::string why = resolve_transition(static_cast<int>(li), l.any_state[i],
                                           lw + " any_state[" + std::to_string(i) + "]");
      if (!why.empty()) return why;
    }
    for (StateDef& s : l.states) {
      std::string sw = "state \"" + s.name + "\"";
      // Written as a negated comparison so that NaN is refused along with zero and negative
      // lengths.
      if (!(s.length > 0)) return sw + ": length must be above 0";
      if (s.speed < 0) return sw + ": speed must not be negative";
      for (const AnimationEventDef& e : s.events) {
        if (e.function.empty()) return sw + ": an event has no function";
        // Both ends are allowed: in a clip of 0.8 s an event at 0 or at 0.8 passes, and one at 0.9
        // is refused.
        if (e.time < 0 || e.time > s.length)
          return sw + ": event \"" + e.function + "\" at " + std::to_string(e.time) +
                 " s lies outside the clip";
      }
      // The sort is stable so that events sharing a time keep the order in which they were
      // authored.
      std::stable_sort(
          s.events.begin(), s.events.end(),
          [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
      for (std::size_t i = 0; i < s.transitions.size(); ++i) {
        std::string why = resolve_transition(static_cast<int>(li), s.transitions[i],
                                             sw + " transitions[" + std::to_string(i) + "]");
        if (!why.empty()) return why;
      }
      if (s.has_root_motion) {
        auto speed_param = [&](const std::string& name, int& index) -> std::string {
          // An index of -1 with no error means that no parameter is named. It is set first so that
          // a repeated resolve() does not keep the index of a name since cleared.
          index = -1;
          if (name.empty()) return {};
          index = parameter_index(name);
          if (index < 0) return sw + " root_motion: no parameter \"" + name + "\"";
          ParameterType t = parameters[index].type;
          if (t != ParameterType::Float && t != ParameterType::Int)
            return sw + " root_motion: \"" + name + "\" must be a float or int parameter";
          return {};
        };
        std::string why = speed_param(s.root_motion.forward_param, s.root_motion.forward_index);
        if (why.empty())
          why = speed_param(s.root_motion.vertical_param, s.root_motion.vertical_index);
        if (!why.empty()) return why;
      }
    }
  }
  return {};
}

int AnimatorController::parameter_index(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts both forms of a name. In layer "Base Layer" (10 characters), "Base Layer.Idle" has 15,
// more than 11, and a '.' at index 10, so the short name is "Idle". The size test demands at least
// one character after the dot and keeps the index in bounds. The full name is compared as well, so
// a state whose own name contains a dot is still found. Answers -1 for a bad layer or an unknown
// state.
int AnimatorController::state_index(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const LayerDef& l = layers[layer];
  std::string_view short_name = name;
  if (name.size() > l.name.size() + 1 && name.substr(0, l.name.size()) == l.name &&
      name[l.name.size()] == '.')
    short_name = name.substr(l.name.size() + 1);
  for (std::size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].name == name || l.states[i].name == short_name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::layer_index(std::string_view name) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives the same words that parameter_type() reads, so resolve()'s messages match what stands in
// the file.
const char* to_string(ParameterType type) {
  switch (type) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace engine
