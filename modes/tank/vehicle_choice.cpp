/*
 * Turns the saved choice into a vehicle index valid for the scene, then copies that vehicle's
 * stats onto its components and the HUD.
 */
#include "modes/tank/vehicle_choice.h"

#include <string>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/temp_event.h"

namespace vehicle_choice {

namespace {
// Trims the six decimals of to_string: "2.500000" becomes "2.5", and "3.000000" loses its point
// too and becomes "3".
std::string number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

int selected_index(engine::World& world, int count) {
  // Saved guns count from 1 and indexes from 0, so gun 3 is index 2. A saved 0 gives -1 and falls
  // back below.
  int i = PreferenceManager::getSelectedGun() - 1;
  if (Constants::retryWithPromoTank && Constants::discountedWeaponInfo)
    i = static_cast<int>(Constants::discountedWeaponInfo->id) - 1;
  if (i < 0 || i >= count) {
    // A selection past the vehicles of this scene (guns go up to 29) drives the first one.
    world.log().info("Vehicle " + std::to_string(i + 1) +
                     " is not in this scene; vehicle 1 instead");
    i = 0;
  }
  return i;
}

// Call it once per vehicle: health and fire rate are overwritten, but the torque is added to what
// is there, so a second call would add it twice. Damage is only logged here.
void apply_stats(engine::World& world, ShipController& vehicle, int i) {
  float armor = PreferenceManager::getAirGunStability(i);
  float fireSpeed = PreferenceManager::getAirGunZoom(i);
  float damage = PreferenceManager::getAirGunDamage(i);
  int movement = PreferenceManager::getAirGunCapacity(i);
  if (auto* health = vehicle.game_object().get<HealthController>()) health->health = armor;
  if (engine::GameObject* hud = world.find("HUDCamera"))
    if (auto* buttons = hud->get<tempEvent>()) buttons->rateOfFire = fireSpeed;
  vehicle.forwardTorque += static_cast<float>(movement);
  world.log().info("Armor: " + number(armor));
  world.log().info("Fire Speed: " + number(fireSpeed));
  world.log().info("Damage: " + number(damage));
  world.log().info("Movment: " + std::to_string(movement));
}

}  // namespace vehicle_choice
