// A light as state: the game flickers, tints and switches lights (a gun's
// muzzle flash, torches, alarms). Switching is the component's enabled flag.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour<Light> {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spot_angle = 30;
  float shadow_strength = 1;
  LightShadows shadows = LightShadows::None;
};

}  // namespace engine
