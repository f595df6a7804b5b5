// A character's animator: named float, integer, bool and trigger parameters
// driving the states of a controller (content/animation/*.json), one current
// state per layer. The AnimationSystem steps it after the frame's updates on
// scaled time times `speed`; on the way it calls the clips' timed events by
// name on this object and, while apply-root-motion is on, moves the object by
// the state's root-motion speed, swept against static geometry.
//
// With a controller, only its parameters exist: setting an unknown one does
// nothing. Without one (none set, or its file failed to load) any name set
// becomes a parameter of that type, so scripts that read back what they set
// keep working on objects whose controller was never authored.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/root_motion_sweep.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;           // empty when the layer has no state
  float normalized_time = 0;  // whole loops count up: 2.25 is a quarter into the third loop
  float length = 0;           // clip length in seconds
  bool loop = false;
  bool valid() const { return !name.empty(); }
};

class Animator : public Behaviour<Animator> {
 public:
  // Plays `state` from its start unless it is already the current state.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // --- controller ---------------------------------------------------------
  // A file under content/animation ("hero.json"), loaded once per world and
  // shared; call it once the component is on its object. Assigning a
  // controller resets the parameters and the states.
  void set_controller(std::string_view path);
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  const std::string& controller_path() const { return controller_path_; }

  // --- parameters ---------------------------------------------------------
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  // Also sets or reads a trigger.
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  // Stays set until a transition that tests it is taken, or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool has_parameter(std::string_view name) const;
  // How often set_trigger was called for `name` (tests read what a script fired).
  int times_triggered(std::string_view name) const;

  // --- states -------------------------------------------------------------
  // Switches at once to `state` ("Punch" or "Layer.Punch") on `layer`, or on
  // the first layer that has it when `layer` is -1, at `normalized_time`.
  // An unknown state does nothing.
  void play(std::string_view state, int layer = -1, float normalized_time = kKeepTime);
  // States switch at once, so a cross-fade is a play from the start.
  void cross_fade(std::string_view state, float duration, int layer = -1,
                  float normalized_time = 0);
  AnimatorStateInfo current_state(int layer = 0) const;
  bool is_in_state(std::string_view name, int layer = 0) const;
  int layer_count() const { return layer_count_; }
  int layer_index(std::string_view name) const;
  float layer_weight(int layer) const;
  void set_layer_weight(int layer, float weight);

  // --- playback -----------------------------------------------------------
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  bool apply_root_motion() const { return apply_root_motion_; }
  void set_apply_root_motion(bool on) { apply_root_motion_ = on; }
  // The move root motion made in the last evaluated frame, after the sweep.
  Vec3 root_motion_delta() const { return root_motion_delta_; }
  // The body that root motion sweeps: a standing capsule of this radius and
  // height on the object's position; obstacles lower than `step` do not stop it.
  const RootMotionBody& root_motion_body() const { return body_; }
  void set_root_motion_body(const RootMotionBody& body) { body_ = body; }

  // --- skeleton -----------------------------------------------------------
  // A humanoid figure's bones are the descendants of the animator's object
  // named after them ("RightHand", "Hips", ...); the first one found depth
  // first answers, or null when the figure has none.
  enum class HumanBone { Hips, Spine, Chest, Head, LeftHand, RightHand, LeftFoot, RightFoot };
  static const char* bone_name(HumanBone bone);
  Transform* bone_transform(HumanBone bone) const;
  Transform* bone_transform(std::string_view name) const;
  // The centre of the body in world space: the hips bone, or, for a figure
  // without one, half the root-motion body's height above the object.
  Vec3 body_position() const;

  // --- lifecycle ----------------------------------------------------------
  void on_enable() override;

  // One frame of `dt` scaled seconds (called by AnimationSystem).
  void evaluate(float dt);

 private:
  friend class AnimationSystem;

  struct Param {
    std::string name;
    ParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
    int fired = 0;
  };
  struct LayerRun {
    double time = 0;  // seconds since the state began, on the clip's clock
    double prev_time = 0;
    int state = -1;
    float weight = 1;
    std::uint32_t generation = 0;  // bumped on every state change
    bool fresh = true;             // the next step also fires events at its start time
    // The last check found that no transition can be taken before a
    // parameter changes or the state does: none waits on an exit time.
    bool quiet = false;
    std::uint32_t quiet_generation = 0;
    std::uint64_t quiet_params = 0;
  };
  // The base layer's run lives in the animator itself, beside what the step
  // reads; the others follow in more_runs_.
  LayerRun& run_of(int layer) { return layer == 0 ? first_run_ : more_runs_[layer - 1]; }
  const LayerRun& run_of(int layer) const {
    return layer == 0 ? first_run_ : more_runs_[layer - 1];
  }

  Param* find(std::string_view name, ParameterType wanted, bool create);
  const Param* find(std::string_view name) const;
  void note_unknown(std::string_view name) const;
  // Every write to a parameter's value goes through here.
  template <class T>
  void change(T& field, T value) {
    if (!(field == value)) ++params_version_;
    field = value;
  }
  void reset_from_controller();
  void enter(int layer, int state, float normalized_time);
  bool condition_holds(const Condition& c) const;
  bool conditions_hold(const Transition& t) const;
  bool exit_time_reached(const Transition& t, int layer) const;
  void take(int layer, const Transition& t);
  void check_transitions(int layer);
  bool advance(int layer, double clip_dt);
  void dispatch(const AnimationEventDef& e);
  void move_by_root_motion(float dt);

  // What every frame's step reads and writes comes first, side by side, so a
  // crowd's step touches few cache lines per animator.
  std::shared_ptr<const AnimatorController> controller_;
  LayerRun first_run_;
  std::uint64_t params_version_ = 0;  // bumped when a parameter's value changes
  float speed_ = 1;
  std::uint32_t epoch_ = 0;  // bumped when the controller changes
  int layer_count_ = 0;
  bool apply_root_motion_ = false;
  Vec3 root_motion_delta_;
  std::vector<Param> params_;
  std::vector<LayerRun> more_runs_;
  RootMotionBody body_;
  std::string controller_path_;
  mutable std::set<std::string, std::less<>> warned_;
  detail::Tracked tracked_;
};

}  // namespace engine
