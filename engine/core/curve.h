// Animation curves: keys of time and value, evaluated between them with the
// keys' tangents (cubic Hermite); before the first key and after the last the
// end values hold. An empty curve reads 0.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float in_tangent = 0;
  float out_tangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);

  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void add_key(Keyframe k);

 private:
  std::vector<Keyframe> keys_;  // by time
};

}  // namespace engine
