/*
 * Walks the weapon list and sets every collider found on each object, skipping unset references.
 */
#include "combat/weapon_collider_handler.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void weaponColliderHandler::setColliders(bool on) {
  for (auto& w : weapons)
    if (w)
      for (auto* c : w->get_all<engine::Collider>()) c->set_enabled(on);
}
