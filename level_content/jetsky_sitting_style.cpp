/*
 * Sets the "JetSky" flag once at start; without an animator on the same object nothing happens.
 */
#include "level_content/jetsky_sitting_style.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

void jetsky_sitting_style::start() {
  anim = game_object().get<engine::Animator>();
  if (engine::Animator* a = anim.get()) a->set_bool("JetSky", true);
}
