/*
 * Switches flame and damage volume together; throwFire tests active_self first, so calling it
 * every frame costs nothing more.
 */
#include "combat/firethrow.h"

#include "engine/scene/game_object.h"

void Firethrow::throwFire() {
  if (fire && !fire->active_self()) fire->set_active(true);
  if (fireCollider && !fireCollider->active_self()) fireCollider->set_active(true);
}

void Firethrow::stopFire() {
  if (fire) fire->set_active(false);
  if (fireCollider) fireCollider->set_active(false);
}
