/*
 * Runs once at scene start and enables the collider and the machine independently, so either
 * reference may be unset.
 */
#include "level_content/enable_conveyer_belt.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "level_content/gift_machine.h"

void EnableConveyerBelt::start() {
  if (Constants::Selected_Level != kLevel) return;
  if (engine::BoxCollider* box = collider.get()) box->set_enabled(true);
  if (GiftMachine* machine = giftMachine.get()) machine->set_enabled(true);
}
