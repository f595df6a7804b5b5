// The value-tween library: one call starts a tween on an object, chained
// options shape it.
//
//   Tweens::move_local(panel, {0, -400, 0}, 0.7f).set_ease(Ease::OutBack)
//       .set_on_complete([this] { shown_ = true; });
//   Tweens::scale(icon, Vec3{1.4f, 1.4f, 1.4f}, 0.5f).set_loop_ping_pong(6);
//
// Start values are read when the delay has run out. The default ease is
// linear; tweens count scaled time unless told to ignore the time scale.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_system.h"

namespace engine {

// A handle on one running tween; its setters do nothing once it has ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(World* world, TweenId id) : world_(world), id_(id) {}
  TweenId id() const { return id_; }
  bool running() const;
  void cancel();

  TweenHandle& set_ease(Ease e);
  TweenHandle& set_delay(float seconds);
  // Plays n times in all, each from the start; negative: without end.
  TweenHandle& set_loop_count(int n);
  TweenHandle& set_loop_clamp(int n = -1) { return set_loop_count(n); }
  // There and back n times, ending where it began; negative: without end.
  TweenHandle& set_loop_ping_pong(int round_trips = -1);
  TweenHandle& set_loop_once();
  TweenHandle& set_ignore_time_scale(bool on = true);
  TweenHandle& set_on_complete(std::function<void()> fn);
  // Path moves only: face along the path while moving.
  TweenHandle& set_orient_to_path(bool on = true);

 private:
  TweenSystem* system() const;
  TweenDesc* desc() const;
  World* world_ = nullptr;
  TweenId id_ = 0;
};

class Tweens {
 public:
  static TweenHandle move(GameObject& obj, Vec3 to, float time);
  static TweenHandle move_local(GameObject& obj, Vec3 to, float time);
  static TweenHandle move_x(GameObject& obj, float to, float time);
  static TweenHandle move_y(GameObject& obj, float to, float time);
  static TweenHandle move_z(GameObject& obj, float to, float time);
  static TweenHandle move_local_x(GameObject& obj, float to, float time);
  static TweenHandle move_local_y(GameObject& obj, float to, float time);
  static TweenHandle move_local_z(GameObject& obj, float to, float time);
  // Along cubic Bezier segments in world space: start, control, control, end.
  static TweenHandle move(GameObject& obj, std::vector<Vec3> bezier, float time);
  // Along a smooth curve through every point, in world space.
  static TweenHandle move_spline(GameObject& obj, std::vector<Vec3> points, float time);

  // To Euler angles (degrees), each axis the shorter way round.
  static TweenHandle rotate(GameObject& obj, Vec3 euler, float time);
  static TweenHandle rotate_local(GameObject& obj, Vec3 euler, float time);
  static TweenHandle rotate_x(GameObject& obj, float deg, float time);  // local Euler axis
  static TweenHandle rotate_y(GameObject& obj, float deg, float time);
  static TweenHandle rotate_z(GameObject& obj, float deg, float time);
  // By `deg` degrees about a local axis (full turns allowed).
  static TweenHandle rotate_around(GameObject& obj, Vec3 axis, float deg, float time);

  static TweenHandle scale(GameObject& obj, Vec3 to, float time);
  static TweenHandle scale_x(GameObject& obj, float to, float time);
  static TweenHandle scale_y(GameObject& obj, float to, float time);
  static TweenHandle scale_z(GameObject& obj, float to, float time);

  // The tint of the object's renderer (its own material); alpha keeps the
  // colour and changes the opacity only. Nothing moves without a renderer.
  static TweenHandle color(GameObject& obj, Color to, float time);
  static TweenHandle alpha(GameObject& obj, float to, float time);

  // Values handed to a step function; the tween lives as long as `owner`.
  static TweenHandle value(GameObject& owner, float from, float to, float time,
                           std::function<void(float)> on_update);
  static TweenHandle value(GameObject& owner, Vec3 from, Vec3 to, float time,
                           std::function<void(Vec3)> on_update);
  static TweenHandle value(GameObject& owner, Color from, Color to, float time,
                           std::function<void(Color)> on_update);

  // Stops this library's tweens on the object without their completion.
  static void cancel(GameObject& obj);
  static void cancel(TweenId id);
  static bool is_tweening(GameObject& obj);
  static bool is_tweening(TweenId id);
};

}  // namespace engine
