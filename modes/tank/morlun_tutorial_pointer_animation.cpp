/*
 * Starts one endless ping-pong tween on the object; scale takes precedence when both flags are
 * set, and with neither set nothing moves.
 */
#include "modes/tank/morlun_tutorial_pointer_animation.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void MorlunTutorialPointerAnimation::start() {
  if (IsScaleAnimation) {
    engine::Tweens::scale(game_object(), {ScaleFactor, ScaleFactor, 0}, 0.5f).set_loop_ping_pong();
  } else if (IsTranslationAnimation) {
    engine::Tweens::move_local(game_object(), transform().local_position() + TranslationVector,
                               0.5f)
        .set_loop_ping_pong();
  }
}
