// A shine that sweeps across a screen element, or a scale pulse of another
// element when one is set.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateMask : public engine::Behaviour<AnimateMask> {
 public:
  engine::Ref<engine::GameObject> depthMask;
  engine::Vec3 targetPosition;
  float shineAnimTime = 2;
  engine::Ref<engine::GameObject> ScalingObject;
  float scaleX = 9;
  float scaleTime = 3;
  float delayTime = 0;
  bool IsPingPong = false;

  void start() override;
};
