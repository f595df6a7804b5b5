/*
 * Turns option tables into tween descriptions and hands them to the world's TweenSystem. A call
 * that starts a tween fills the shared options in common(), adds a begin callback that reads the
 * object's current state and an apply callback that writes the state for a given fraction, then
 * passes the description to start(). The two callbacks share what begin found through a
 * shared_ptr, so begin must run before apply. The short overloads build a table and go through the
 * table forms.
 */
#include "engine/tween/itween.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "engine/scene/world.h"
#include "engine/tween/path.h"

namespace engine {

// --- options -------------------------------------------------------------------

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// Numbers are accepted as float, int or Value; a plain bool or string gives nothing, so the
// caller's fallback applies.
std::optional<float> TweenArg::number() const {
  if (auto* f = std::get_if<float>(&v_)) return *f;
  if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
  if (auto* v = std::get_if<Value>(&v_)) return v->as<float>();
  return std::nullopt;
}
// A plain float is not read as a flag, while an int counts as true when it is not 0.
std::optional<bool> TweenArg::flag() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int>(&v_)) return *i != 0;
  if (auto* v = std::get_if<Value>(&v_)) return v->as<bool>();
  return std::nullopt;
}
std::optional<std::string> TweenArg::text() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  if (auto* v = std::get_if<Value>(&v_)) return v->as<std::string>();
  return std::nullopt;
}
std::optional<Vec3> TweenArg::vector() const {
  if (auto* v = std::get_if<Vec3>(&v_)) return *v;
  return std::nullopt;
}
GameObject* TweenArg::object() const {
  if (auto* r = std::get_if<Ref<GameObject>>(&v_)) return r->get();
  return nullptr;
}
// Points into this argument, so it lasts no longer than the argument does; path_move takes a copy.
const std::vector<Vec3>* TweenArg::path() const {
  return std::get_if<std::vector<Vec3>>(&v_);
}
// Takes an Ease or its name; an unrecognised name gives nothing, which common() reports in the
// log.
std::optional<Ease> TweenArg::ease() const {
  if (auto* e = std::get_if<Ease>(&v_)) return *e;
  if (auto* s = std::get_if<std::string>(&v_)) return ease_from_name(*s);
  return std::nullopt;
}
std::optional<LoopType> TweenArg::loop() const {
  if (auto* l = std::get_if<LoopType>(&v_)) return *l;
  if (auto* s = std::get_if<std::string>(&v_)) {
    std::string k = lower(*s);
    if (k == "none") return LoopType::None;
    if (k == "loop") return LoopType::Restart;
    if (k == "pingpong") return LoopType::PingPong;
  }
  return std::nullopt;
}
// Vectors, objects, paths, eases and loop types have no conversion here and give an empty Value.
Value TweenArg::value() const {
  if (auto* v = std::get_if<Value>(&v_)) return *v;
  if (auto* f = std::get_if<float>(&v_)) return *f;
  if (auto* i = std::get_if<int>(&v_)) return *i;
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return {};
}

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> entries) {
  for (const auto& [k, v] : entries) set(k, v);
}

// Keys are stored in lower case and each appears once: setting "Time" and then "time" leaves one
// entry with the later value. The list constructor goes through here too.
TweenArgs& TweenArgs::set(std::string key, TweenArg value) {
  key = lower(key);
  for (auto& e : entries_)
    if (e.first == key) {
      e.second = std::move(value);
      return *this;
    }
  entries_.emplace_back(std::move(key), std::move(value));
  return *this;
}

// The pointer leads into entries_, so a later set() that adds a key may invalidate it.
const TweenArg* TweenArgs::get(std::string_view key) const {
  std::string k = lower(key);
  for (const auto& e : entries_)
    if (e.first == k) return &e.second;
  return nullptr;
}

// --- shared set-up -------------------------------------------------------------

namespace {

TweenSystem& system(GameObject& obj) {
  return obj.world().service<TweenSystem>();
}

// The fallback covers both a missing key and a value that can't be read as a number.
float number_or(const TweenArgs& a, std::string_view key, float fallback) {
  const TweenArg* v = a.get(key);
  auto n = v ? v->number() : std::nullopt;
  return n ? *n : fallback;
}
bool flag_or(const TweenArgs& a, std::string_view key, bool fallback) {
  const TweenArg* v = a.get(key);
  auto b = v ? v->flag() : std::nullopt;
  return b ? *b : fallback;
}

// The target vector: `whole` if given, then single axes over `base`.
Vec3 axes(const TweenArgs& a, std::string_view whole, Vec3 base) {
  // With position (1, 2, 3) and x = 5 the result is (5, 2, 3); an axis that is not given keeps its
  // value from base.
  if (const TweenArg* v = a.get(whole))
    if (auto w = v->vector()) base = *w;
  if (auto* x = a.get("x"))
    if (auto n = x->number()) base.x = *n;
  if (auto* y = a.get("y"))
    if (auto n = y->number()) base.y = *n;
  if (auto* z = a.get("z"))
    if (auto n = z->number()) base.z = *n;
  return base;
}

// Fills in the settings that the tweens share. begin and apply stay unset here, so the caller must
// add them before start().
TweenDesc common(GameObject& obj, const TweenArgs& a) {
  TweenDesc s;
  s.library = TweenLibrary::Table;
  s.target = &obj;
  s.pause_while_inactive = true;  // the library runs on its object's own frame calls
  s.duration = number_or(a, "time", 1.0f);
  s.delay = number_or(a, "delay", 0.0f);
  // Stays in force when "easetype" is missing or can't be understood.
  s.ease = Ease::OutExpo;
  if (const TweenArg* e = a.get("easetype")) {
    if (auto ease = e->ease()) {
      s.ease = *ease;
    } else {
      obj.world().log().warning(obj.name() + ": unknown tween ease \"" + e->text().value_or("") +
                                "\"");
    }
  }
  if (const TweenArg* l = a.get("looptype"))
    if (auto loop = l->loop()) {
      // A loop type that can't be read leaves both loop fields at their defaults.
      s.loop = *loop;
      s.loops = -1;
    }
  s.ignore_time_scale = flag_or(a, "ignoretimescale", false);
  if (const TweenArg* m = a.get("oncomplete")) s.complete_message = m->text().value_or("");
  if (const TweenArg* t = a.get("oncompletetarget")) s.message_target = t->object();
  if (const TweenArg* p = a.get("oncompleteparams")) s.message_arg = p->value();
  if (const TweenArg* m = a.get("onstart")) s.start_message = m->text().value_or("");
  if (const TweenArg* t = a.get("onstarttarget")) s.start_target = t->object();
  return s;
}

// "speed" stands in for "time" when only it is given.
void apply_speed(TweenDesc& s, const TweenArgs& a, float length) {
  // A length of 10 at speed 5 gives a duration of 2. A speed of 0 or less keeps the duration from
  // common(), which also avoids dividing by zero.
  if (a.has("time") || !a.has("speed")) return;
  float speed = number_or(a, "speed", 0);
  if (speed > 0) s.duration = length / speed;
}

// k is not clamped, so back and elastic curves can overshoot: from 0 to 10 with k = 1.1 gives 11.
Vec3 lerp_unclamped(Vec3 a, Vec3 b, float k) {
  return a + (b - a) * k;
}

// Reading and writing must use the same `local` value, or a position in the parent's space would
// be taken for a world one. The angle helpers have the same shape, which lets shake() work with
// either pair.
Vec3 get_position(const GameObject& g, bool local) {
  return local ? g.transform().local_position() : g.transform().position();
}
void set_position(GameObject& g, bool local, Vec3 p) {
  if (local) {
    g.transform().set_local_position(p);
  } else {
    g.transform().set_position(p);
  }
}
Vec3 get_euler(const GameObject& g, bool local) {
  return local ? g.transform().local_euler_angles() : g.transform().euler_angles();
}
void set_euler(GameObject& g, bool local, Vec3 e) {
  if (local) {
    g.transform().set_local_euler_angles(e);
  } else {
    g.transform().set_euler_angles(e);
  }
}

// Start and goal, filled by begin and read by apply. The callbacks hold it through a shared_ptr
// because it must outlive the call that made it.
struct FromTo {
  Vec3 from, to;
};

TweenId path_move(GameObject& obj, const TweenArgs& a, const std::vector<Vec3>& given) {
  TweenDesc s = common(obj, a);
  const bool local = flag_or(a, "islocal", false);
  const bool move_to_path = flag_or(a, "movetopath", true);
  const float look_ahead = number_or(a, "lookahead", 0.05f);
  s.orient_to_path = flag_or(a, "orienttopath", false);
  // Measured over the given points only, before begin may add the object's own position.
  apply_speed(s, a, spline_length(given));
  // A shared copy, because begin may add a point that apply must see, and the caller's list may be
  // gone by then.
  auto pts = std::make_shared<std::vector<Vec3>>(given);
  s.begin = [pts, local, move_to_path](GameObject& g) {
    // Start from where the object stands so it does not jump onto the path.
    Vec3 here = get_position(g, local);
    // The tolerance avoids a doubled first point when the object already stands at the start of
    // the path.
    if (move_to_path && (pts->empty() || distance(pts->front(), here) > 1e-4f))
      pts->insert(pts->begin(), here);
  };
  s.apply = [pts, local, look_ahead](GameObject& g, const TweenDesc& desc, float k, float) {
    // An ease that overshoots is held at the ends of the path instead of running past them.
    float t = mathf::clamp01(k);
    Vec3 p = spline_point(*pts, t);
    set_position(g, local, p);
    if (!desc.orient_to_path) return;
    // Near the end the look-ahead would pass 1, so the direction is taken from behind: with 0.05
    // and t = 0.98 it runs from the point at 0.93 to p.
    Vec3 dir = t + look_ahead <= 1 ? spline_point(*pts, t + look_ahead) - p
                                   : p - spline_point(*pts, t - look_ahead);
    // Local points give a direction in the parent's space, which is turned into world space before
    // set_rotation.
    if (local)
      if (Transform* parent = g.transform().parent()) dir = parent->transform_direction(dir);
    // Points that coincide give no direction to look in, so the object keeps its rotation.
    if (dir.sqr_length() > 1e-10f) g.transform().set_rotation(Quat::look_rotation(dir));
  };
  return system(obj).start(std::move(s));
}

}  // namespace

// --- moves -----------------------------------------------------------------------

TweenId ITween::move_to(GameObject& obj, const TweenArgs& a) {
  // A path takes precedence over "position"; a "path" value that is not a list of points is passed
  // over.
  if (const TweenArg* p = a.get("path"))
    if (const std::vector<Vec3>* pts = p->path()) return path_move(obj, a, *pts);
  TweenDesc s = common(obj, a);
  const bool local = flag_or(a, "islocal", false);
  // Only the duration uses this distance; begin reads the start and works out the goal again.
  apply_speed(s, a,
              distance(get_position(obj, local), axes(a, "position", get_position(obj, local))));
  auto ft = std::make_shared<FromTo>();
  // Copied, since the caller's table may be gone when begin runs.
  TweenArgs options = a;
  s.begin = [ft, local, options](GameObject& g) {
    ft->from = get_position(g, local);
    // Axes that were not given take the value just read, so a move with only x leaves y and z
    // where they are.
    ft->to = axes(options, "position", ft->from);
  };
  s.apply = [ft, local](GameObject& g, const TweenDesc&, float k, float) {
    set_position(g, local, lerp_unclamped(ft->from, ft->to, k));
  };
  return system(obj).start(std::move(s));
}

TweenId ITween::move_to(GameObject& obj, Vec3 position, float time) {
  // Runs with the table form's defaults: world space and OutExpo.
  return move_to(obj, {{"position", position}, {"time", time}});
}

TweenId ITween::move_by(GameObject& obj, const TweenArgs& a) {
  TweenDesc s = common(obj, a);
  auto ft = std::make_shared<FromTo>();
  Vec3 amount = axes(a, "amount", Vec3::zero());
  s.begin = [ft, amount](GameObject& g) {
    // The amount is along the object's own axes.
    ft->from = g.transform().position();
    // Turned into world space once, so rotating the object during the move doesn't bend its
    // course.
    ft->to = ft->from + g.transform().transform_direction(amount);
  };
  s.apply = [ft](GameObject& g, const TweenDesc&, float k, float) {
    g.transform().set_position(lerp_unclamped(ft->from, ft->to, k));
  };
  return system(obj).start(std::move(s));
}

// --- scale -------------------------------------------------------------------------

TweenId ITween::scale_to(GameObject& obj, const TweenArgs& a) {
  TweenDesc s = common(obj, a);
  auto ft = std::make_shared<FromTo>();
  TweenArgs options = a;
  // The start is read here as in move_to: with only y = 2 given, a scale of (1, 1, 1) goes to (1,
  // 2, 1).
  s.begin = [ft, options](GameObject& g) {
    ft->from = g.transform().local_scale();
    ft->to = axes(options, "scale", ft->from);
  };
  s.apply = [ft](GameObject& g, const TweenDesc&, float k, float) {
    g.transform().set_local_scale(lerp_unclamped(ft->from, ft->to, k));
  };
  return system(obj).start(std::move(s));
}

TweenId ITween::scale_to(GameObject& obj, Vec3 scale, float time) {
  return scale_to(obj, {{"scale", scale}, {"time", time}});
}

// --- rotation ----------------------------------------------------------------------

TweenId ITween::rotate_to(GameObject& obj, const TweenArgs& a) {
  TweenDesc s = common(obj, a);
  const bool local = flag_or(a, "islocal", false);
  auto ft = std::make_shared<FromTo>();
  TweenArgs options = a;
  s.begin = [ft, local, options](GameObject& g) {
    ft->from = get_euler(g, local);
    // From 350 to 10 the difference is 20, so the goal becomes 370 and the angle passes through
    // 360 rather than back through 180.
    Vec3 to = axes(options, "rotation", ft->from);
    // Each axis turns the shorter way round.
    ft->to = {ft->from.x + mathf::delta_angle(ft->from.x, to.x),
              ft->from.y + mathf::delta_angle(ft->from.y, to.y),
              ft->from.z + mathf::delta_angle(ft->from.z, to.z)};
  };
  s.apply = [ft, local](GameObject& g, const TweenDesc&, float k, float) {
    set_euler(g, local, lerp_unclamped(ft->from, ft->to, k));
  };
  return system(obj).start(std::move(s));
}

TweenId ITween::rotate_to(GameObject& obj, Vec3 euler, float time) {
  return rotate_to(obj, {{"rotation", euler}, {"time", time}});
}

TweenId ITween::rotate_by(GameObject& obj, const TweenArgs& a) {
  TweenDesc s = common(obj, a);
  // Local unless told otherwise, unlike rotate_to.
  const bool local = flag_or(a, "islocal", true);
  auto ft = std::make_shared<FromTo>();
  Vec3 turns = axes(a, "amount", Vec3::zero());
  s.begin = [ft, local, turns](GameObject& g) {
    ft->from = get_euler(g, local);
    // Amounts are whole turns, so 0.25 is 90 degrees. The goal is not reduced to the shorter way:
    // an amount of 2 covers the full 720 degrees.
    ft->to = ft->from + turns * 360.0f;
  };
  s.apply = [ft, local](GameObject& g, const TweenDesc&, float k, float) {
    set_euler(g, local, lerp_unclamped(ft->from, ft->to, k));
  };
  return system(obj).start(std::move(s));
}

TweenId ITween::rotate_by(GameObject& obj, Vec3 amount, float time) {
  return rotate_by(obj, {{"amount", amount}, {"time", time}});
}

// --- shake ---------------------------------------------------------------------------

namespace {
// Jitters what `get` reads by up to "amount" each way, calming towards the end,
// and puts back what it read when it began.
template <class Get, class Set>
TweenId shake(TweenSystem& sys, TweenDesc s, const TweenArgs& a, bool local, Get get, Set set) {
  // The OutExpo from common() rises so fast that the shaking would be nearly over soon after it
  // began.
  if (!a.has("easetype")) s.ease = Ease::Linear;  // the calming is the curve here
  auto origin = std::make_shared<Vec3>();
  Vec3 given = axes(a, "amount", Vec3::zero());
  // The range reaches both ways, so the sign carries no meaning, and a negative amount would put
  // the lower bound above the upper.
  Vec3 amount{std::fabs(given.x), std::fabs(given.y), std::fabs(given.z)};
  // Jitter is added to this stored origin, not to the current value, so the offsets don't build up
  // from frame to frame.
  s.begin = [origin, local, get](GameObject& g) { *origin = get(g, local); };
  s.apply = [origin, local, amount, set](GameObject& g, const TweenDesc&, float k, float raw) {
    // Tests the raw fraction because an eased k can reach 1 before the end.
    if (raw >= 1) {
      set(g, local, *origin);
      return;
    }
    Random& r = g.world().random();
    // With an amount of 2 and k = 0.75 the offset is at most 0.5 each way. The clamp keeps an
    // overshooting ease from making the shake grow again.
    float calm = 1 - mathf::clamp01(k);
    // Values in braces are evaluated from left to right, so the random numbers are drawn in x, y,
    // z order.
    Vec3 jitter{r.range(-amount.x, amount.x), r.range(-amount.y, amount.y),
                r.range(-amount.z, amount.z)};
    set(g, local, *origin + jitter * calm);
  };
  return sys.start(std::move(s));
}
}  // namespace

TweenId ITween::shake_position(GameObject& obj, const TweenArgs& a) {
  // The position helpers serve as get and set, in world space by default.
  return shake(system(obj), common(obj, a), a, flag_or(a, "islocal", false), get_position,
               set_position);
}

TweenId ITween::shake_position(GameObject& obj, Vec3 amount, float time) {
  return shake_position(obj, {{"amount", amount}, {"time", time}});
}

TweenId ITween::shake_rotation(GameObject& obj, const TweenArgs& a) {
  // Angles shake in local space by default, unlike positions.
  return shake(system(obj), common(obj, a), a, flag_or(a, "islocal", true), get_euler, set_euler);
}

TweenId ITween::shake_rotation(GameObject& obj, Vec3 amount, float time) {
  return shake_rotation(obj, {{"amount", amount}, {"time", time}});
}

// --- paths and control ---------------------------------------------------------------

void ITween::put_on_path(GameObject& obj, const std::vector<Vec3>& points, float percent) {
  // percent is on the same 0..1 scale as t in path_move, so halfway is 0.5, not 50.
  obj.transform().set_position(spline_point(points, percent));
}
Vec3 ITween::point_on_path(const std::vector<Vec3>& points, float percent) {
  return spline_point(points, percent);
}
float ITween::path_length(const std::vector<Vec3>& points) {
  return spline_length(points);
}

void ITween::stop(GameObject& obj) {
  // Asks for tweens tagged Table, the tag common() sets, so the request doesn't name the object's
  // tweens from another library. count and is_tweening use the same tag.
  system(obj).cancel(obj, TweenLibrary::Table);
}
int ITween::count(GameObject& obj) {
  return system(obj).count(obj, TweenLibrary::Table);
}
bool ITween::is_tweening(GameObject& obj) {
  return system(obj).is_tweening(obj, TweenLibrary::Table);
}

}  // namespace engine
