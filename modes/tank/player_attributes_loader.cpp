/*
 * Sets up the chosen vehicle in two phases: awake activates it, stores it in ship and applies its
 * stats, then start reads ship back and switches the joystick controllers and their on-screen
 * objects to match isSingleJoystick.
 */
#include "modes/tank/player_attributes_loader.h"

#include "engine/scene/game_object.h"
#include "modes/tank/control_schemes.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/vehicle_choice.h"

void PlayerAttributesLoader::awake() {
  int i = vehicle_choice::selected_index(world(), static_cast<int>(Ships.size()));
  // An empty list or slot ends the setup here; ship keeps its earlier value, and start does
  // nothing if that is null.
  if (Ships.empty() || !Ships[static_cast<std::size_t>(i)]) return;
  engine::GameObject* chosen = Ships[static_cast<std::size_t>(i)].get();
  chosen->set_active(true);
  ship = chosen;
  if (auto* vehicle = chosen->get<ShipController>())
    vehicle_choice::apply_stats(world(), *vehicle, i);
}

void PlayerAttributesLoader::start() {
  engine::GameObject* chosen = ship.get();
  if (!chosen) return;
  if (auto* two = chosen->get<DoubleJoyStickController>()) two->set_enabled(!isSingleJoystick);
  if (auto* one = chosen->get<SingleJoyStickController>()) one->set_enabled(isSingleJoystick);
  if (DoubleJoystick) DoubleJoystick->set_active(!isSingleJoystick);
  if (SingleJoystick) SingleJoystick->set_active(isSingleJoystick);
}
