/*
 * Raises the event with this volume's Id on the vehicle's first entry, then disables itself.
 */
#include "modes/tank/morlun_encounter.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

void MorlunEncounter::on_trigger_enter(engine::Collider& other) {
  if (!enabled()) return;
  engine::GameObject& g = other.game_object();
  if (!g.compare_tag("PlayerTank")) {
    // A part's collider may lack the tag, so the object of its rigidbody is tested too.
    engine::Rigidbody* body = other.attached_rigidbody();
    if (!body || !body->game_object().compare_tag("PlayerTank")) return;
  }
  if (!OnTankEncounter.empty()) OnTankEncounter.raise(Id);
  set_enabled(false);
}
