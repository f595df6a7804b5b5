/*
 * Picks the saved vehicle in awake, activates it and applies its stats. Then start switches off
 * the others, points the follow camera at the vehicle's toFollow and hands the vehicle to the
 * control switcher, relying on the ship that awake stored.
 */
#include "modes/tank/player_controller_old.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/tmp_joy_control.h"
#include "modes/tank/vehicle_choice.h"
#include "player/smooth_follow.h"

int PlayerController_old::selectedIndex() const {
  return vehicle_choice::selected_index(world(), static_cast<int>(PlayerShips.size()));
}

void PlayerController_old::awake() {
  int i = selectedIndex();
  if (PlayerShips.empty() || !PlayerShips[static_cast<std::size_t>(i)]) return;
  ShipController* chosen = PlayerShips[static_cast<std::size_t>(i)].get();
  chosen->game_object().set_active(true);
  ship = chosen;
  vehicle_choice::apply_stats(world(), *chosen, i);
}

void PlayerController_old::start() {
  // With ship null, each listed vehicle differs from it, so all are switched off.
  for (const auto& other : PlayerShips)
    if (other && other != ship) other->game_object().set_active(false);
  if (ShipController* chosen = ship.get()) {
    if (ShipCamera)
      if (auto* follow = ShipCamera->get<SmoothFollow>()) follow->target = chosen->toFollow;
    if (TmpJoyControl* switcher = controlSwitcher.get()) {
      switcher->tank = &chosen->game_object();
      switcher->setControl(3);
    }
  }
  // These globals outlive the level, so they are reset even when no vehicle was chosen.
  Constants::PlayerWasHeavilyDamaged = false;
  Constants::EnemiesThatTookMoreThanTwoHits = 0;
}
