// The pooled explosion a bullet leaves behind: it shrinks along its curve
// over `duration` and goes back to its pool.
#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class Explosion : public engine::Behaviour<Explosion> {
 public:
  engine::AnimationCurve animationCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
  float duration = 0.5f;

  void on_enable() override;

 private:
  engine::Routine shrink();
};
