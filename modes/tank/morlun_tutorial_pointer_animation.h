// A pointer that pulses (scale) or bobs (position) for ever, back and forth
// every half second, to draw the eye to a button.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MorlunTutorialPointerAnimation : public engine::Behaviour<MorlunTutorialPointerAnimation> {
 public:
  bool IsScaleAnimation = false;
  bool IsTranslationAnimation = false;
  engine::Vec3 TranslationVector;
  float ScaleFactor = 1;

  void start() override;
};
