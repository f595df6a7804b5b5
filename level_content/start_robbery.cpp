/*
 * Toggles the button as the hero enters and leaves a tagged zone; `other` is the zone here, not
 * the hero.
 */
#include "level_content/start_robbery.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void StartRobbery::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("startRobbery")) return;
  // Keeps the last zone entered, and still holds it after he leaves.
  triggerCol = &other;
  if (engine::GameObject* b = robberyButton.get()) b->set_active(true);
}

void StartRobbery::on_trigger_exit(engine::Collider& other) {
  if (!other.game_object().compare_tag("startRobbery")) return;
  if (engine::GameObject* b = robberyButton.get()) b->set_active(false);
}
