// Moves a screen element into place each time it is shown: after `delay` it
// glides to `positionTarget` (local) in `time` seconds, or back and forth for
// ever with `shouldLoop`. With `shouldResetOnDisable` it goes back to where it
// was made when hidden, and jumps straight to the target when shown without
// the glide.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

class AnimatedMoveToPosition : public engine::Behaviour<AnimatedMoveToPosition> {
 public:
  engine::Vec3 positionTarget;
  engine::Vec3 positionOrignal;
  float time = 1;
  float delay = 0.1f;
  bool shouldResetOnDisable = false;
  bool shouldAnimate = true;
  engine::Ease easetype = engine::Ease::Linear;
  bool shouldLoop = false;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine MoveAfterDelay();
};
