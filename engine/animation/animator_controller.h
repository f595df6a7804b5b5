// A parsed animator controller: the parameters, layers, states, transitions,
// timed events and root-motion speeds that an editor would author, here read
// from content/animation/*.json (format in content/animation/README.md) or
// built in code. Shared read-only between every animator that uses it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Float;
  float default_value = 0;  // 0/1 for bools and triggers
};

enum class ConditionMode {
  Greater,    // float or int above the threshold
  Less,       // float or int below the threshold
  Equals,     // int equal to the threshold
  NotEquals,  // int not equal to the threshold
  True,       // bool set
  False,      // bool clear
  Trigger,    // trigger set; consumed when the transition is taken
};

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::True;
  float threshold = 0;
  int parameter_index = -1;  // filled by resolve()
};

struct Transition {
  std::string to;
  std::vector<Condition> conditions;
  // Normalised time of the source state from which the transition may be
  // taken; negative means "at any time". Below 1 it is checked in every loop.
  float exit_time = -1;
  // Blend time of the editor's transitions; states switch at once, so this is kept only as data.
  float duration = 0;
  // Normalised time at which the target state starts.
  float offset = 0;
  // For "any state" transitions: may restart the state it is already in.
  bool can_transition_to_self = false;
  int target = -1;  // filled by resolve()
};

// A method called by name on the animator's object when the clip passes `time`
// (seconds from the start of the clip).
struct AnimationEventDef {
  float time = 0;
  std::string function;
  Value arg;
};

// Stand-in for the motion baked into clips: speeds in metres per second along
// the object's forward and up, each a fixed part plus a parameter times a scale.
struct RootMotionDef {
  std::string forward_param;
  float forward_scale = 1;
  float forward_speed = 0;
  std::string vertical_param;
  float vertical_scale = 1;
  float vertical_speed = 0;
  int forward_index = -1;   // filled by resolve()
  int vertical_index = -1;  // filled by resolve()
};

struct StateDef {
  std::string name;
  float length = 1;  // clip length in seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEventDef> events;  // kept sorted by time
  std::vector<Transition> transitions;    // checked in order; the first that holds is taken
  bool has_root_motion = false;
  RootMotionDef root_motion;
};

struct LayerDef {
  std::string name;
  float weight = 1;
  std::string default_state;  // the first state when empty
  std::vector<StateDef> states;
  std::vector<Transition> any_state;  // checked before the current state's own
  int default_index = 0;              // filled by resolve()
};

class AnimatorController {
 public:
  std::string source;  // file the controller came from, for messages
  std::vector<ParameterDef> parameters;
  std::vector<LayerDef> layers;

  // Parses the JSON text of a controller file. On failure answers null and
  // puts the reason in `error`.
  static std::shared_ptr<AnimatorController> parse(std::string_view json_text, std::string& error);

  // Checks names and fills the index fields; answers the reason of the first
  // fault, or an empty text when the controller is sound. parse() calls it;
  // a controller built in code must call it before use.
  std::string resolve();

  int parameter_index(std::string_view name) const;
  // `name` is a state name or "Layer.State".
  int state_index(int layer, std::string_view name) const;
  int layer_index(std::string_view name) const;
};

const char* to_string(ParameterType type);

}  // namespace engine
