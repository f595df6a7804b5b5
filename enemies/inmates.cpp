/*
 * Draws one of two poses for the animator and freezes the door's rigid body. setAnimation may run
 * more than once, from start and from outside, and each run draws again.
 */
#include "enemies/inmates.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Inmates::start() {
  setAnimation();
}

void Inmates::setAnimation() {
  if (!anim) anim = game_object().get_in_children<engine::Animator>(true);
  x = world().random().range(1, 3);
  if (anim) anim->set_integer("State", x);
}

void Inmates::lockDoor() {
  if (!door) return;
  if (auto* body = door->get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::FreezeAll;
}
