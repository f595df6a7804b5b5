/*
 * Picks a tween or a per-step spin by `isCircularRotate`, which must be set before awake because
 * the tween starts there.
 */
#include "level_content/rotation_anim_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void RotationAnimScript::awake() {
  if (!isCircularRotate) engine::Tweens::rotate_y(game_object(), angle, time).set_loop_ping_pong();
}

void RotationAnimScript::fixed_update() {
  // The false makes ALL yield no axis, so such a prop stands still.
  if (isCircularRotate)
    spin_local(transform(), Direction, world().time().fixed_delta_time() * 100, false);
}
