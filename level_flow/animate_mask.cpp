/*
 * Sets up one looping tween at start and then leaves it running: the scale pulse if ScalingObject
 * is set, otherwise the mask's move.
 */
#include "level_flow/animate_mask.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void AnimateMask::start() {
  if (engine::GameObject* s = ScalingObject.get()) {
    engine::Tweens::scale_x(*s, scaleX, scaleTime)
        .set_loop_ping_pong()
        .set_ease(engine::Ease::InOutExpo)
        .set_delay(1);
    return;
  }
  // Random values replace whatever the scene set in these two fields, so several masks do not
  // sweep in step.
  shineAnimTime = static_cast<float>(world().random().range(3, 5));
  delayTime = static_cast<float>(world().random().range(4, 8));
  engine::GameObject* mask = depthMask.get();
  if (!mask) return;
  auto tween = engine::Tweens::move_local(*mask, targetPosition, shineAnimTime)
                   .set_ease(engine::Ease::InOutExpo)
                   .set_delay(delayTime);
  if (IsPingPong)
    tween.set_loop_ping_pong();
  else
    tween.set_loop_count(-1);
}
