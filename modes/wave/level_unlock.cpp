/*
 * Tweens the dialog to local x -1000 in a quarter second; an unset dialog is ignored.
 */
#include "modes/wave/level_unlock.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void LevelUnlock::onContinuedPressed() {
  if (engine::GameObject* d = unlockDialog.get()) engine::Tweens::move_local_x(*d, -1000, 0.25f);
}
