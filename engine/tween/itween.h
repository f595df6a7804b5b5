// The table-driven tween library: each call takes its options by name.
//
//   ITween::move_to(panel, {{"position", Vec3{0, 300, 0}}, {"time", 0.7f},
//                           {"islocal", true}, {"easetype", "linear"},
//                           {"oncomplete", "disable"}});
//
// Options read (letter case ignored): "time" (1 s; or "speed" in units per
// second), "delay", "easetype" (name or Ease; "easeOutExpo" by default),
// "looptype" ("none", "loop", "pingPong": the loops never end),
// "ignoretimescale", "islocal", "oncomplete" / "oncompletetarget" /
// "oncompleteparams" and "onstart" / "onstarttarget" / "onstartparams"
// (methods called by name, on the tweened object unless a target is given).
// Per call: move_to "position" or "x"/"y"/"z", or "path" with "movetopath",
// "orienttopath", "lookahead"; move_by / rotate_by / shake_position "amount"
// or "x"/"y"/"z"; scale_to "scale" or axes; rotate_to "rotation" or axes.
// Axes not given keep their value. Start values are read when the delay has
// run out. A tween holds while its object is inactive.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_system.h"

namespace engine {

class TweenArg {
 public:
  TweenArg(float v) : v_(v) {}
  TweenArg(double v) : v_(static_cast<float>(v)) {}
  TweenArg(int v) : v_(v) {}
  TweenArg(bool v) : v_(v) {}
  TweenArg(const char* v) : v_(std::string(v)) {}
  TweenArg(std::string v) : v_(std::move(v)) {}
  TweenArg(Vec3 v) : v_(v) {}
  TweenArg(GameObject* v) : v_(Ref<GameObject>(v)) {}
  TweenArg(std::vector<Vec3> v) : v_(std::move(v)) {}
  TweenArg(Ease v) : v_(v) {}
  TweenArg(LoopType v) : v_(v) {}
  TweenArg(Value v) : v_(std::move(v)) {}

  std::optional<float> number() const;
  std::optional<bool> flag() const;
  std::optional<std::string> text() const;
  std::optional<Vec3> vector() const;
  GameObject* object() const;
  const std::vector<Vec3>* path() const;
  std::optional<Ease> ease() const;
  std::optional<LoopType> loop() const;
  // The argument as a by-name call's parameter.
  Value value() const;

 private:
  std::variant<float, int, bool, std::string, Vec3, Ref<GameObject>, std::vector<Vec3>, Ease,
               LoopType, Value>
      v_;
};

class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> entries);
  TweenArgs& set(std::string key, TweenArg value);
  const TweenArg* get(std::string_view key) const;
  bool has(std::string_view key) const { return get(key) != nullptr; }

 private:
  std::vector<std::pair<std::string, TweenArg>> entries_;  // keys in lower case
};

class ITween {
 public:
  static TweenId move_to(GameObject& obj, const TweenArgs& args);
  static TweenId move_to(GameObject& obj, Vec3 position, float time);
  static TweenId move_by(GameObject& obj, const TweenArgs& args);
  static TweenId scale_to(GameObject& obj, const TweenArgs& args);
  static TweenId scale_to(GameObject& obj, Vec3 scale, float time);
  static TweenId rotate_to(GameObject& obj, const TweenArgs& args);
  static TweenId rotate_to(GameObject& obj, Vec3 euler, float time);
  // "amount" is in full turns per axis: 0.25 is a quarter turn.
  static TweenId rotate_by(GameObject& obj, const TweenArgs& args);
  static TweenId rotate_by(GameObject& obj, Vec3 amount, float time);
  // Jitters by up to "amount" each way, calming towards the end, and comes
  // back to where it started.
  static TweenId shake_position(GameObject& obj, const TweenArgs& args);
  static TweenId shake_position(GameObject& obj, Vec3 amount, float time);
  // The same for the Euler angles (degrees, local by default): "amount", "time".
  static TweenId shake_rotation(GameObject& obj, const TweenArgs& args);
  static TweenId shake_rotation(GameObject& obj, Vec3 amount, float time);

  // Places the object (world space) at `percent` (0..1) of the smooth curve
  // through the points.
  static void put_on_path(GameObject& obj, const std::vector<Vec3>& points, float percent);
  static Vec3 point_on_path(const std::vector<Vec3>& points, float percent);
  static float path_length(const std::vector<Vec3>& points);

  // Stops this library's tweens on the object where they stand, without
  // their completion messages.
  static void stop(GameObject& obj);
  static int count(GameObject& obj);
  static bool is_tweening(GameObject& obj);
};

}  // namespace engine
