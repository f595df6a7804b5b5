/*
 * Adds frame time to alpha; the last step may pass 1.
 */
#include "level_flow/fade_in_sprite.h"

#include "engine/scene/world.h"

void FadeInSprite::update() {
  if (alpha <= 1) alpha += world().time().delta_time();
}
