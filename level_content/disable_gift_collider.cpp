#include "level_content/disable_gift_collider.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void disableGiftCollider::update() {
  if (Constants::gotGift) world().destroy(&game_object());
}
