/*
 * Runs a controller's layered state machines for one object. Callers set parameters; evaluate then
 * takes each layer in turn, tests its transitions, moves its state's clock and fires the events
 * passed, and finally moves the object by the base layer's root motion. Event handlers may call
 * straight back into the animator, so epoch_ marks a replaced controller and a layer's generation
 * marks an entered state; code that has dispatched an event compares them before it goes on.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <exception>

#include "engine/animation/root_motion_sweep.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Frame times are floats summed in doubles; an event or exit time this close
// counts as reached, so 12 frames of 1/60 s reach 0.2 s.
constexpr double kTimeEpsilon = 1e-5;
// A frame that spans more loops than this (a tiny clip under a huge step)
// fires the events of the last loops only.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

// --- controller ---------------------------------------------------------------

void Animator::set_controller(std::string_view path) {
  controller_path_ = std::string(path);
  // An empty path clears the controller and a failed load gives null; both leave the animator with
  // no layers.
  controller_ = path.empty() ? nullptr : world().service<AnimationSystem>().load(path);
  reset_from_controller();
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  // The source is read before the move on the next line empties the pointer.
  controller_path_ = controller ? controller->source : std::string();
  controller_ = std::move(controller);
  reset_from_controller();
}

// Drops parameter values, layer states and trigger counts and rebuilds them from controller_.
// References into the old runs do not survive this, and the new epoch tells a pass in progress to
// stop.
void Animator::reset_from_controller() {
  ++epoch_;
  params_.clear();
  first_run_ = LayerRun{};
  more_runs_.clear();
  layer_count_ = 0;
  warned_.clear();
  if (!controller_) return;
  for (const ParameterDef& d : controller_->parameters) {
    Param p{d.name, d.type};
    // The one default fills all three fields and the type decides which is read: 1 becomes 1.0, 1
    // and true.
    p.f = d.default_value;
    p.i = static_cast<int>(std::lround(d.default_value));
    p.b = d.default_value != 0;
    params_.push_back(std::move(p));
  }
  layer_count_ = static_cast<int>(controller_->layers.size());
  // The base layer lives in first_run_, so only further layers need elements here.
  if (layer_count_ > 1) more_runs_.resize(layer_count_ - 1);
  for (int i = 0; i < layer_count_; ++i) {
    run_of(i).weight = i == 0 ? 1.0f : controller_->layers[i].weight;
    enter(i, controller_->layers[i].default_index, 0);
  }
}

// --- parameters ---------------------------------------------------------------

Animator::Param* Animator::find(std::string_view name, ParameterType wanted, bool create) {
  for (Param& p : params_)
    if (p.name == name) {
      // Bool and Trigger share the field b and may stand in for each other; any other mismatch is
      // refused, even when create is set.
      bool fits = p.type == wanted ||
                  (wanted == ParameterType::Bool && p.type == ParameterType::Trigger) ||
                  (wanted == ParameterType::Trigger && p.type == ParameterType::Bool);
      if (fits) return &p;
      note_unknown(name);
      return nullptr;
    }
  // Without a controller a setter makes the parameter, so it can be read back. With one the list
  // stays as built, because conditions refer to parameters by index.
  if (create && !controller_) {
    params_.push_back(Param{std::string(name), wanted});
    return &params_.back();
  }
  note_unknown(name);
  return nullptr;
}

const Animator::Param* Animator::find(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::note_unknown(std::string_view name) const {
  // Each name is noted once until the next controller reset clears warned_.
  if (!controller_ || warned_.count(name)) return;
  warned_.emplace(name);
  world().log().debug(game_object().name() + ": animator has no parameter \"" + std::string(name) +
                      "\" of that type");
}

void Animator::set_float(std::string_view name, float value) {
  if (Param* p = find(name, ParameterType::Float, true)) change(p->f, value);
}
float Animator::get_float(std::string_view name) const {
  const Param* p = find(name);
  // The type must match exactly: an Int parameter reads as 0 here and is not converted.
  if (!p || p->type != ParameterType::Float) return note_unknown(name), 0.0f;
  return p->f;
}
void Animator::set_integer(std::string_view name, int value) {
  if (Param* p = find(name, ParameterType::Int, true)) change(p->i, value);
}
int Animator::get_integer(std::string_view name) const {
  const Param* p = find(name);
  if (!p || p->type != ParameterType::Int) return note_unknown(name), 0;
  return p->i;
}
void Animator::set_bool(std::string_view name, bool value) {
  if (Param* p = find(name, ParameterType::Bool, true)) change(p->b, value);
}
bool Animator::get_bool(std::string_view name) const {
  const Param* p = find(name);
  if (!p || (p->type != ParameterType::Bool && p->type != ParameterType::Trigger))
    return note_unknown(name), false;
  return p->b;
}
// The flag stays up until a transition takes it or reset_trigger lowers it, while fired counts
// each call: two calls before a step leave one raised flag and a count of 2.
void Animator::set_trigger(std::string_view name) {
  if (Param* p = find(name, ParameterType::Trigger, true)) {
    change(p->b, true);
    ++p->fired;
  }
}
void Animator::reset_trigger(std::string_view name) {
  if (Param* p = find(name, ParameterType::Trigger, false)) change(p->b, false);
}
bool Animator::has_parameter(std::string_view name) const {
  return find(name) != nullptr;
}
int Animator::times_triggered(std::string_view name) const {
  const Param* p = find(name);
  return p ? p->fired : 0;
}

// --- states -------------------------------------------------------------------

void Animator::enter(int layer, int state, float normalized_time) {
  LayerRun& run = run_of(layer);
  const StateDef& s = controller_->layers[layer].states[state];
  run.state = state;
  // The offset is a share of the state's length: 0.5 of a 2 s state starts at 1 s. prev_time
  // starts equal, so no exit time seems crossed on entry.
  run.time = static_cast<double>(normalized_time) * s.length;
  run.prev_time = run.time;
  // Lets the next advance include an event lying exactly at the start time.
  run.fresh = true;
  // Steps even when the same state is entered again, so a restart from an event handler is noticed
  // too.
  ++run.generation;
}

// A negative layer searches the layers in order and the first one holding the state plays it. With
// kKeepTime a state already playing runs on untouched, and a different one starts at 0.
void Animator::play(std::string_view state, int layer, float normalized_time) {
  if (!controller_) return;
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? layer_count() - 1 : layer;
  for (int l = first; l <= last && l < layer_count(); ++l) {
    int s = controller_->state_index(l, state);
    if (s < 0) continue;
    if (normalized_time == kKeepTime) {
      if (run_of(l).state != s) enter(l, s, 0);
    } else {
      enter(l, s, normalized_time < 0 ? 0 : normalized_time);
    }
    return;
  }
  world().log().debug(game_object().name() + ": animator has no state \"" + std::string(state) +
                      "\"");
}

// Switches at once without blending; the duration has no effect.
void Animator::cross_fade(std::string_view state, float /*duration*/, int layer,
                          float normalized_time) {
  play(state, layer, normalized_time);
}

AnimatorStateInfo Animator::current_state(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layer_count() || run_of(layer).state < 0) return info;
  const StateDef& s = controller_->layers[layer].states[run_of(layer).state];
  info.name = s.name;
  info.length = s.length;
  info.loop = s.loop;
  // Not wrapped: 5 s into a looping 2 s state gives 2.5, so the whole part counts finished loops.
  info.normalized_time = static_cast<float>(run_of(layer).time / s.length);
  return info;
}

bool Animator::is_in_state(std::string_view name, int layer) const {
  if (layer < 0 || layer >= layer_count() || run_of(layer).state < 0) return false;
  return controller_->state_index(layer, name) == run_of(layer).state;
}

int Animator::layer_index(std::string_view name) const {
  return controller_ ? controller_->layer_index(name) : -1;
}

float Animator::layer_weight(int layer) const {
  return layer >= 0 && layer < layer_count() ? run_of(layer).weight : 0.0f;
}

void Animator::set_layer_weight(int layer, float weight) {
  // The base layer always counts fully, as in the editor.
  if (layer > 0 && layer < layer_count()) run_of(layer).weight = mathf::clamp01(weight);
}

// --- lifecycle ----------------------------------------------------------------

void Animator::on_enable() {
  world().service<AnimationSystem>().track(*this);
}

// --- stepping -----------------------------------------------------------------

bool Animator::condition_holds(const Condition& c) const {
  // The index is valid because reset_from_controller adds one parameter per definition, in the
  // controller's order.
  const Param& p = params_[c.parameter_index];
  switch (c.mode) {
    case ConditionMode::Greater:
      return (p.type == ParameterType::Int ? static_cast<float>(p.i) : p.f) > c.threshold;
    case ConditionMode::Less:
      return (p.type == ParameterType::Int ? static_cast<float>(p.i) : p.f) < c.threshold;
    case ConditionMode::Equals:
      // The threshold is rounded to the nearest integer, so 2.9999 compares as 3.
      return p.i == static_cast<int>(std::lround(c.threshold));
    case ConditionMode::NotEquals:
      return p.i != static_cast<int>(std::lround(c.threshold));
    case ConditionMode::True:
    case ConditionMode::Trigger:
      return p.b;
    case ConditionMode::False:
      return !p.b;
  }
  return false;
}

// An empty list holds, which leaves such a transition to its exit time alone.
bool Animator::conditions_hold(const Transition& t) const {
  for (const Condition& c : t.conditions)
    if (!condition_holds(c)) return false;
  return true;
}

bool Animator::exit_time_reached(const Transition& t, int layer) const {
  // Negated so that a NaN exit time, like a negative one, means there is none to wait for.
  if (!(t.exit_time >= 0)) return true;
  const LayerRun& run = run_of(layer);
  const StateDef& s = controller_->layers[layer].states[run.state];
  double len = s.length;
  double nt = run.time / len;
  double e = t.exit_time;
  // Measured over the whole time in the state here: an exit time of 2.5 on a looping state waits
  // for two and a half plays.
  if (e >= 1 || !s.loop) return nt + kTimeEpsilon >= e;
  // Below 1 the exit time comes round again in every loop: it holds from
  // e to the loop's end, and in a frame that stepped over it.
  double prev = run.prev_time / len;
  // With length 1 and exit time 0.9, time 3.95 holds by its fraction 0.95. A frame from 3.85 to
  // 4.05 ends at fraction 0.05 but still holds, because floor(3.15) exceeds floor(2.95).
  double frac = nt - std::floor(nt + kTimeEpsilon);
  bool crossed = std::floor(nt - e + kTimeEpsilon) > std::floor(prev - e + kTimeEpsilon);
  return frac + kTimeEpsilon >= e || crossed;
}

void Animator::take(int layer, const Transition& t) {
  // Only conditions in Trigger mode use up their flag. Layers are checked in order, so a trigger
  // taken by one layer is already down when a later layer looks.
  for (const Condition& c : t.conditions)
    if (c.mode == ConditionMode::Trigger) change(params_[c.parameter_index].b, false);
  enter(layer, t.target, t.offset);
}

void Animator::check_transitions(int layer) {
  LayerRun& run = run_of(layer);
  // Most frames change no parameter: a state whose transitions all failed on
  // their conditions then fails them again.
  if (run.quiet && run.quiet_generation == run.generation && run.quiet_params == params_version_)
    return;
  const LayerDef& def = controller_->layers[layer];
  // The conditions first: most transitions fail on one, and they cost less
  // than the exit time's arithmetic. One that fails only on its exit time may
  // hold next frame with nothing else changed.
  bool waits_on_time = false;
  auto holds = [&](const Transition& t) {
    if (!conditions_hold(t)) return false;
    if (exit_time_reached(t, layer)) return true;
    waits_on_time = true;
    return false;
  };
  // Any-state transitions come before the state's own, and the first that holds is the layer's
  // only switch in this check. Without the self test, one whose condition stays true would restart
  // its target every frame.
  for (const Transition& t : def.any_state) {
    if (t.target == run.state && !t.can_transition_to_self) continue;
    if (holds(t)) return take(layer, t);
  }
  for (const Transition& t : def.states[run.state].transitions)
    if (holds(t)) return take(layer, t);
  // Reached only when nothing was taken. The mark lapses when the layer enters a state or
  // params_version_ moves, so a parameter write that bypassed change could go unnoticed.
  run.quiet = !waits_on_time;
  run.quiet_generation = run.generation;
  run.quiet_params = params_version_;
}

// As send_message, but each receiver is its own error boundary: one
// component that throws neither stops the frame nor hides the event from the
// others.
void Animator::dispatch(const AnimationEventDef& e) {
  GameObject& g = game_object();
  // Asked again for each event, so a handler that deactivates the object silences the events after
  // it.
  if (!g.active_in_hierarchy()) return;
  // A handler may assign another controller; `e` lives in the one being
  // stepped, which stays alive until the event has gone round.
  const std::shared_ptr<const AnimatorController> stepping = controller_;
  const auto& components = g.components();
  for (std::size_t i = 0; i < components.size(); ++i) {  // a handler may add components
    Component* c = components[i].get();
    if (!c) continue;
    try {
      c->call(e.function, e.arg);
    } catch (const std::exception& ex) {
      world().log().error(g.name() + ": animation event " + e.function + ": " + ex.what());
    } catch (...) {
      world().log().error(g.name() + ": animation event " + e.function + " failed");
    }
  }
}

// Moves the layer's clock on and fires the events passed on the way. Answers
// false when an event changed the controller, so the frame must stop here.
bool Animator::advance(int layer, double clip_dt) {
  LayerRun& run = run_of(layer);
  const StateDef& s = controller_->layers[layer].states[run.state];
  double from = run.time;
  double to = from + (clip_dt > 0 ? clip_dt : 0);
  bool inclusive = run.fresh;
  run.prev_time = from;
  // The clock is moved before any event fires, so a handler sees the new time and a state it
  // enters is not overwritten afterwards.
  run.time = to;
  run.fresh = false;
  // A layer of zero weight still keeps time and takes transitions, but fires no events.
  if (s.events.empty() || run_of(layer).weight <= 0) return true;

  const std::uint32_t generation = run.generation;
  const std::uint32_t epoch = epoch_;
  auto fire_between = [&](double lo, double hi, double base, bool include_lo) {
    for (const AnimationEventDef& e : s.events) {
      double t = base + e.time;
      // The span excludes its start and includes its end, so an event at 0.2 s fires in the frame
      // that ends there and not again in the one that begins there. Only a freshly entered state
      // includes its start.
      bool after_lo = include_lo ? t + kTimeEpsilon >= lo : t > lo + kTimeEpsilon;
      if (!after_lo || t > hi + kTimeEpsilon) continue;
      dispatch(e);
      // An event that switched the state or the controller ends this clip's events.
      if (epoch_ != epoch || run_of(layer).generation != generation) return false;
    }
    return true;
  };

  if (!s.loop) {
    // Both ends stop at the state's length, so once the clock is past it the span is empty and the
    // last events do not repeat.
    double lo = std::min(from, static_cast<double>(s.length));
    double hi = std::min(to, static_cast<double>(s.length));
    if (hi > lo || inclusive) fire_between(lo, hi, 0, inclusive);
    // A mere state switch still answers true and lets the remaining layers run; only a new
    // controller stops the frame.
    return epoch_ == epoch;
  }
  double len = s.length;
  // Each loop touched gets its own base time. With length 1, a frame from 0.9 to 2.1 visits bases
  // 0, 1 and 2, and an event at 0.5 fires once, at 1.5.
  long long first = static_cast<long long>(std::floor(from / len));
  long long last = static_cast<long long>(std::floor((to + kTimeEpsilon) / len));
  if (last - first > kMaxLoopsPerFrame) first = last - kMaxLoopsPerFrame;
  for (long long k = first; k <= last; ++k) {
    bool include = inclusive && k == first;
    if (!fire_between(from, to, static_cast<double>(k) * len, include)) break;
  }
  return epoch_ == epoch;
}

// Zero or negative time or speed freezes transitions, events and motion alike. The delta is
// cleared first, so a frozen frame does not report the last move.
void Animator::evaluate(float dt) {
  root_motion_delta_ = Vec3::zero();
  if (!controller_ || dt <= 0 || speed_ <= 0) return;
  const std::uint32_t epoch = epoch_;
  for (int l = 0; l < layer_count(); ++l) {
    // Transitions come before the clock, so a state entered here already plays for this frame's
    // time. The state is looked up again below because this call may have changed it.
    check_transitions(l);
    const StateDef& s = controller_->layers[l].states[run_of(l).state];
    if (!advance(l, static_cast<double>(dt) * speed_ * s.speed) || epoch_ != epoch) return;
  }
  move_by_root_motion(dt);
}

void Animator::move_by_root_motion(float dt) {
  if (!apply_root_motion_ || layer_count_ == 0) return;
  // Read after the events, so if one switched the base state, the new state's motion applies this
  // frame.
  const StateDef& s = controller_->layers[0].states[first_run_.state];
  if (!s.has_root_motion) return;
  const RootMotionDef& r = s.root_motion;
  auto value = [&](int index) {
    // A negative index means no parameter drives this axis, leaving its fixed speed alone.
    if (index < 0) return 0.0f;
    const Param& p = params_[index];
    return p.type == ParameterType::Int ? static_cast<float>(p.i) : p.f;
  };
  // A speed of 1 plus a scale of 2 on a parameter at 0.5 gives 2 units per second, or 0.04 over a
  // scaled step of 0.02 s.
  float forward = r.forward_speed + r.forward_scale * value(r.forward_index);
  float vertical = r.vertical_speed + r.vertical_scale * value(r.vertical_index);
  float step = dt * speed_ * s.speed;
  Transform& t = transform();
  Vec3 delta = (t.forward() * forward + t.up() * vertical) * step;
  if (delta.sqr_length() <= 0) return;
  // Kept because the sweep may change delta: the hits report the intended direction but the length
  // actually moved.
  const Vec3 wanted = delta;
  std::vector<RootMotionHit> hits;
  delta = sweep_root_motion(game_object(), delta, body_, &hits);
  // The object is moved before the hits are told, so receivers see it at its new place.
  t.set_position(t.position() + delta);
  root_motion_delta_ = delta;
  // What the move ran into is told to the mover's components as a character
  // controller's hits would be, so a walker moved by its clips can push things.
  if (hits.empty()) return;
  GameObject& g = game_object();
  for (const RootMotionHit& hit : hits) {
    ControllerColliderHit h;
    h.collider = hit.collider;
    h.point = hit.point;
    h.normal = hit.normal;
    h.move_direction = wanted.normalized();
    h.move_length = delta.length();
    // The list is fetched anew at each step because a receiver may add components; unlike
    // dispatch, this skips disabled ones.
    for (std::size_t i = 0; i < g.components().size(); ++i) {
      Component* c = g.components()[i].get();
      if (!c || !c->is_active_and_enabled()) continue;
      if (auto* r = dynamic_cast<ControllerHitReceiver*>(c)) r->on_controller_collider_hit(h);
    }
  }
}

}  // namespace engine
