/*
 * Trails the target with a fractional step each frame and switches between the rig's cameras on a
 * call by name.
 */
#include "player/follow.h"

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

void Follow::EnableCambyType(int type) {
  // The others go off before the chosen one comes on, so two are not live together. An index
  // outside the list, such as -1, turns all of them off.
  for (std::size_t i = 0; i < CameraCollection.size(); ++i)
    if (static_cast<int>(i) != type && CameraCollection[i]) CameraCollection[i]->set_active(false);
  if (type >= 0 && type < static_cast<int>(CameraCollection.size()) && CameraCollection[type])
    CameraCollection[type]->set_active(true);
}

void Follow::start() {
  old_val = new_val = 0;
  is_playing = false;
  // Begins at the target, so the rig does not glide in from its scene position.
  if (target) transform().set_position(target->transform().position());
}

void Follow::late_update() {
  if (stateBased && State == ObjecState::DISABLED) return;
  if (!target) return;
  // A fixed fraction per frame: the catch-up speed follows the frame rate.
  transform().set_position(
      engine::lerp(transform().position(), target->transform().position(), lerpFactor));
}

void Follow::register_methods(engine::MethodTable<Follow>& m) {
  m.add("EnableCambyType", &Follow::EnableCambyType);
}
