/*
 * Shows a muzzle at full scale, shrinks it to nothing, then deactivates it.
 */
#include "modes/wave/muzzle_flash.h"

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/tween/tweens.h"

void flash_muzzle(engine::GameObject* muzzle, engine::Vec3 scale, float seconds) {
  if (!muzzle) return;
  muzzle->set_active(true);
  muzzle->transform().set_local_scale(scale);
  // The muzzle may be destroyed before the tween ends, so the callback checks a Ref.
  engine::Ref<engine::GameObject> keep = muzzle;
  engine::Tweens::scale(*muzzle, {0, 0, 0}, seconds).set_on_complete([keep] {
    if (engine::GameObject* g = keep.get()) g->set_active(false);
  });
}
