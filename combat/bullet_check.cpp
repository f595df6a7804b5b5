/*
 * Switches off the referenced body when the trigger meets an object tagged "Wall".
 */
#include "combat/bullet_check.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void BulletCheck::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().tag() != "Wall") return;
  if (engine::GameObject* b = body.get()) b->set_active(false);
}
