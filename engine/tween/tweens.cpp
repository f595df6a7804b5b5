/*
 * Builds tweens from a begin step that reads the start value and an apply step that writes the
 * blend, and hands them to the TweenSystem of the object's world. The public calls mostly pick a
 * channel, axis or space and pass it to one of the helpers, which all go through launch. The
 * returned handle stores the world and the id, not the description, so its setters look the tween
 * up each time and do nothing once it has ended.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/path.h"

namespace engine {

namespace {

// For the calls that get only an id and so have no object to take the world from.
TweenSystem& current_system() {
  return World::current().service<TweenSystem>();
}

using Begin = std::function<void(GameObject&)>;
using Apply = std::function<void(GameObject&, const TweenDesc&, float, float)>;

// The tween is registered at once but first moves in a later frame, which leaves the caller time
// to set delay, ease and loops on the handle. The library tag is what lets cancel by object leave
// table-driven tweens alone.
TweenHandle launch(GameObject& obj, float time, Begin begin, Apply apply) {
  TweenDesc desc;
  desc.library = TweenLibrary::Value;
  desc.target = &obj;
  desc.duration = time;
  desc.begin = std::move(begin);
  desc.apply = std::move(apply);
  World& w = obj.world();
  return TweenHandle(&w, w.service<TweenSystem>().start(std::move(desc)));
}

// k may lie outside 0..1 when an ease overshoots: from 0 to 10 with k = 1.1 gives 11.
Vec3 lerp_unclamped(Vec3 a, Vec3 b, float k) {
  return a + (b - a) * k;
}

enum class Channel { Position, LocalPosition, LocalScale };

Vec3 read(const Transform& t, Channel c) {
  switch (c) {
    case Channel::Position:
      return t.position();
    case Channel::LocalPosition:
      return t.local_position();
    case Channel::LocalScale:
      return t.local_scale();
  }
  return {};
}
void write(Transform& t, Channel c, Vec3 v) {
  switch (c) {
    case Channel::Position:
      t.set_position(v);
      break;
    case Channel::LocalPosition:
      t.set_local_position(v);
      break;
    case Channel::LocalScale:
      t.set_local_scale(v);
      break;
  }
}

TweenHandle vector_tween(GameObject& obj, Channel c, Vec3 to, float time) {
  // Shared because begin and apply are separate function objects: begin fills the value in and
  // apply reads it. Reading it in begin, not here, makes a delayed tween start from where the
  // object is when the delay ends.
  auto from = std::make_shared<Vec3>();
  return launch(
      obj, time, [from, c](GameObject& g) { *from = read(g.transform(), c); },
      [from, c, to](GameObject& g, const TweenDesc&, float k, float) {
        write(g.transform(), c, lerp_unclamped(*from, to, k));
      });
}

// One axis only, so tweens on the other axes of the same object combine.
TweenHandle axis_tween(GameObject& obj, Channel c, int axis, float to, float time) {
  auto from = std::make_shared<float>();
  auto pick = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
  return launch(
      obj, time,
      [from, c, pick](GameObject& g) {
        Vec3 v = read(g.transform(), c);
        *from = pick(v);
      },
      [from, c, pick, to](GameObject& g, const TweenDesc&, float k, float) {
        // The whole vector is read afresh at each step and only one component replaced. Writing
        // back the other two from the start would undo what tweens on those axes have done
        // meanwhile.
        Vec3 v = read(g.transform(), c);
        pick(v) = mathf::lerp_unclamped(*from, to, k);
        write(g.transform(), c, v);
      });
}

// Blends Euler angles and builds the rotation from them at each step. An only_axis of 0, 1 or 2
// turns that axis alone and ignores the other parts of `to`; -1 uses all three.
TweenHandle euler_tween(GameObject& obj, bool local, Vec3 to, int only_axis, float time) {
  struct State {
    Vec3 from, to;
  };
  auto s = std::make_shared<State>();
  return launch(
      obj, time,
      [s, local, to, only_axis](GameObject& g) {
        Vec3 from = local ? g.transform().local_euler_angles() : g.transform().euler_angles();
        Vec3 target = to;
        if (only_axis == 0) target = {to.x, from.y, from.z};
        if (only_axis == 1) target = {from.x, to.y, from.z};
        if (only_axis == 2) target = {from.x, from.y, to.z};
        s->from = from;
        // Stores the end as start plus the shortest signed turn, so it may leave the 0..360 range.
        // From 350 to 10 the difference is +20 and the end 370, which passes through 0 and not
        // back through 180. Full turns are therefore lost: a target of 360 from 0 does not move.
        // Axes held at their start angle get a difference of 0.
        s->to = {from.x + mathf::delta_angle(from.x, target.x),
                 from.y + mathf::delta_angle(from.y, target.y),
                 from.z + mathf::delta_angle(from.z, target.z)};
      },
      [s, local](GameObject& g, const TweenDesc&, float k, float) {
        Quat q = Quat::euler(lerp_unclamped(s->from, s->to, k));
        if (local) {
          g.transform().set_local_rotation(q);
        } else {
          g.transform().set_rotation(q);
        }
      });
}

// Needs no begin step, since the points are absolute world positions: the object jumps to the
// curve at the first step, wherever it was.
TweenHandle path_tween(GameObject& obj, std::vector<Vec3> points, float time, bool bezier) {
  auto pts = std::make_shared<std::vector<Vec3>>(std::move(points));
  return launch(
      obj, time, nullptr, [pts, bezier](GameObject& g, const TweenDesc& desc, float k, float) {
        auto at = [&](float t) { return bezier ? bezier_point(*pts, t) : spline_point(*pts, t); };
        // A curve has no points beyond its ends, so an overshooting ease rests at the end instead
        // of passing it.
        float t = mathf::clamp01(k);
        Vec3 p = at(t);
        g.transform().set_position(p);
        if (!desc.orient_to_path) return;
        constexpr float kLookAhead = 0.05f;
        // Faces a point slightly further along. Near the end there is none, so the direction comes
        // from a point behind: at t = 0.97 it runs from 0.92 to 0.97.
        Vec3 dir = t + kLookAhead <= 1 ? at(t + kLookAhead) - p : p - at(t - kLookAhead);
        // Where the two points coincide there is no direction to face, so the rotation stays as it
        // was.
        if (dir.sqr_length() > 1e-10f) g.transform().set_rotation(Quat::look_rotation(dir));
      });
}

}  // namespace

// --- handle ------------------------------------------------------------------

TweenSystem* TweenHandle::system() const {
  // Ids start at 1, so 0 marks a handle without a tween.
  return world_ && id_ != 0 ? world_->find_service<TweenSystem>() : nullptr;
}

TweenDesc* TweenHandle::desc() const {
  TweenSystem* s = system();
  return s ? s->find(id_) : nullptr;
}

bool TweenHandle::running() const {
  TweenSystem* s = system();
  return s && s->is_running(id_);
}

void TweenHandle::cancel() {
  if (TweenSystem* s = system()) s->cancel(id_);
}

// Like the other setters, returns the handle for chaining, even when the tween is gone and nothing
// was set.
TweenHandle& TweenHandle::set_ease(Ease e) {
  if (auto* s = desc()) s->ease = e;
  return *this;
}
// Takes effect only until the tween's first counted update, which copies the delay; later changes
// are not read.
TweenHandle& TweenHandle::set_delay(float seconds) {
  if (auto* s = desc()) s->delay = seconds;
  return *this;
}
// A negative n loops without end, and 0 plays once.
TweenHandle& TweenHandle::set_loop_count(int n) {
  if (auto* s = desc()) {
    // A ping-pong keeps its kind and takes n as its round trips.
    if (s->loop == LoopType::None) s->loop = LoopType::Restart;
    s->loops = n;
  }
  return *this;
}
// Each round trip is two legs of the full duration: 2 trips of a 1 s tween take 4 s and end back
// at the start value.
TweenHandle& TweenHandle::set_loop_ping_pong(int round_trips) {
  if (auto* s = desc()) {
    s->loop = LoopType::PingPong;
    s->loops = round_trips;
  }
  return *this;
}
TweenHandle& TweenHandle::set_loop_once() {
  if (auto* s = desc()) {
    s->loop = LoopType::None;
    s->loops = 1;
  }
  return *this;
}
TweenHandle& TweenHandle::set_ignore_time_scale(bool on) {
  if (auto* s = desc()) s->ignore_time_scale = on;
  return *this;
}
// Replaces any function set before. It does not run when the tween is cancelled or its object
// goes.
TweenHandle& TweenHandle::set_on_complete(std::function<void()> fn) {
  if (auto* s = desc()) s->on_complete = std::move(fn);
  return *this;
}
// Read at each step, so it can be switched mid-run; only the path moves look at it.
TweenHandle& TweenHandle::set_orient_to_path(bool on) {
  if (auto* s = desc()) s->orient_to_path = on;
  return *this;
}

// --- library -------------------------------------------------------------------

TweenHandle Tweens::move(GameObject& obj, Vec3 to, float time) {
  return vector_tween(obj, Channel::Position, to, time);
}
TweenHandle Tweens::move_local(GameObject& obj, Vec3 to, float time) {
  return vector_tween(obj, Channel::LocalPosition, to, time);
}
TweenHandle Tweens::move_x(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::Position, 0, to, time);
}
TweenHandle Tweens::move_y(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::Position, 1, to, time);
}
TweenHandle Tweens::move_z(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::Position, 2, to, time);
}
TweenHandle Tweens::move_local_x(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalPosition, 0, to, time);
}
TweenHandle Tweens::move_local_y(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalPosition, 1, to, time);
}
TweenHandle Tweens::move_local_z(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalPosition, 2, to, time);
}
TweenHandle Tweens::move(GameObject& obj, std::vector<Vec3> bezier, float time) {
  return path_tween(obj, std::move(bezier), time, true);
}
TweenHandle Tweens::move_spline(GameObject& obj, std::vector<Vec3> points, float time) {
  return path_tween(obj, std::move(points), time, false);
}

TweenHandle Tweens::rotate(GameObject& obj, Vec3 euler, float time) {
  return euler_tween(obj, false, euler, -1, time);
}
TweenHandle Tweens::rotate_local(GameObject& obj, Vec3 euler, float time) {
  return euler_tween(obj, true, euler, -1, time);
}
// The single-axis turns work on local angles. The zeros are only fillers: euler_tween puts the
// start angles in their place.
TweenHandle Tweens::rotate_x(GameObject& obj, float deg, float time) {
  return euler_tween(obj, true, {deg, 0, 0}, 0, time);
}
TweenHandle Tweens::rotate_y(GameObject& obj, float deg, float time) {
  return euler_tween(obj, true, {0, deg, 0}, 1, time);
}
TweenHandle Tweens::rotate_z(GameObject& obj, float deg, float time) {
  return euler_tween(obj, true, {0, 0, deg}, 2, time);
}
// Multiplying on the right turns about the axis in the object's own frame as it stood at the
// start; the position is not touched. The angle itself is scaled by k, so turns beyond 180 degrees
// are kept: 720 makes two full turns. Each step starts from the stored rotation, so no error
// builds up.
TweenHandle Tweens::rotate_around(GameObject& obj, Vec3 axis, float deg, float time) {
  auto from = std::make_shared<Quat>();
  return launch(
      obj, time, [from](GameObject& g) { *from = g.transform().local_rotation(); },
      [from, axis, deg](GameObject& g, const TweenDesc&, float k, float) {
        g.transform().set_local_rotation(*from * Quat::angle_axis(deg * k, axis));
      });
}

TweenHandle Tweens::scale(GameObject& obj, Vec3 to, float time) {
  return vector_tween(obj, Channel::LocalScale, to, time);
}
TweenHandle Tweens::scale_x(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalScale, 0, to, time);
}
TweenHandle Tweens::scale_y(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalScale, 1, to, time);
}
TweenHandle Tweens::scale_z(GameObject& obj, float to, float time) {
  return axis_tween(obj, Channel::LocalScale, 2, to, time);
}

// The owner is not changed; it only ties the tween to a lifetime, and the updates stop when it
// goes. An empty on_update is allowed, which leaves a plain timer for set_on_complete.
TweenHandle Tweens::value(GameObject& owner, float from, float to, float time,
                          std::function<void(float)> on_update) {
  return launch(
      owner, time, nullptr,
      [from, to, f = std::move(on_update)](GameObject&, const TweenDesc&, float k, float) {
        if (f) f(mathf::lerp_unclamped(from, to, k));
      });
}
TweenHandle Tweens::value(GameObject& owner, Vec3 from, Vec3 to, float time,
                          std::function<void(Vec3)> on_update) {
  return launch(
      owner, time, nullptr,
      [from, to, f = std::move(on_update)](GameObject&, const TweenDesc&, float k, float) {
        if (f) f(lerp_unclamped(from, to, k));
      });
}
TweenHandle Tweens::value(GameObject& owner, Color from, Color to, float time,
                          std::function<void(Color)> on_update) {
  return launch(
      owner, time, nullptr,
      [from, to, f = std::move(on_update)](GameObject&, const TweenDesc&, float k, float) {
        if (f) f(lerp(from, to, k));
      });
}

namespace {
// Blends the colour of the material on the object's Renderer. Without a renderer or material the
// steps do nothing, but the tween still runs its time and completes.
TweenHandle tint_tween(GameObject& obj, Color to, bool alpha_only, float time) {
  auto from = std::make_shared<Color>();
  auto material = [](GameObject& g) -> MaterialRef {
    Renderer* r = g.get<Renderer>();
    return r ? r->material() : nullptr;
  };
  return launch(
      obj, time,
      [from, material](GameObject& g) {
        if (MaterialRef m = material(g)) *from = m->color();
      },
      [from, material, to, alpha_only](GameObject& g, const TweenDesc&, float k, float) {
        // Looked up at each step and not kept from begin, so a material swapped in mid-run is
        // tinted too, still blending from the colour read at the start.
        MaterialRef m = material(g);
        if (!m) return;
        // For alpha alone the target takes red, green and blue from the start colour, so those
        // three hold their start values throughout.
        Color target = alpha_only ? Color{from->r, from->g, from->b, to.a} : to;
        m->set_color(lerp(*from, target, k));
      });
}
}  // namespace

TweenHandle Tweens::color(GameObject& obj, Color to, float time) {
  return tint_tween(obj, to, false, time);
}
TweenHandle Tweens::alpha(GameObject& obj, float to, float time) {
  return tint_tween(obj, {0, 0, 0, to}, true, time);
}

// Tweens still waiting for their delay are stopped as well. The object stays where the last step
// left it, and completion functions do not run.
void Tweens::cancel(GameObject& obj) {
  obj.world().service<TweenSystem>().cancel(obj, TweenLibrary::Value);
}
// Matches by id alone, whichever library started the tween, unlike the call that takes an object.
void Tweens::cancel(TweenId id) {
  current_system().cancel(id);
}
bool Tweens::is_tweening(GameObject& obj) {
  return obj.world().service<TweenSystem>().is_tweening(obj, TweenLibrary::Value);
}
bool Tweens::is_tweening(TweenId id) {
  return current_system().is_running(id);
}

}  // namespace engine
