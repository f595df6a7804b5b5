// A light as state: the game flickers, tints and switches lights (a gun's
// muzzle flash, torches, alarms). Switching is the component's enabled flag.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light's brightness never goes below 0: lowering it past 0 leaves exactly
// 0, so a blink that steps down by a fixed amount and turns back "at 0" finds
// 0 even when the steps do not add up exactly in floating point.
class LightIntensity {
 public:
  LightIntensity(float v = 1) : v_(floor(v)) {}  // NOLINT: reads and writes as a float
  LightIntensity& operator=(float v) {
    v_ = floor(v);
    return *this;
  }
  LightIntensity& operator+=(float d) { return *this = v_ + d; }
  LightIntensity& operator-=(float d) { return *this = v_ - d; }
  operator float() const { return v_; }  // NOLINT

 private:
  static float floor(float v) { return v > 0 ? v : 0.0f; }
  float v_;
};

class Light : public Behaviour<Light> {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  LightIntensity intensity = 1;
  float range = 10;
  float spot_angle = 30;
  float shadow_strength = 1;
  LightShadows shadows = LightShadows::None;
};

}  // namespace engine
