/*
 * While movement is not overridden, each update records the position and sets the animator's
 * Translate to 1.
 */
#include "menus/enter_exit_door.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

void EnterExitDoor::update() {
  if (overrideMovement) return;
  prevLocation = transform().position();
  if (engine::Animator* anim = Anim.get()) anim->set_float("Translate", 1);
}
