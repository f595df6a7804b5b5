#include "modes/tank/player_controller_old.h"

#include <string>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/temp_event.h"
#include "modes/tank/tmp_joy_control.h"
#include "player/smooth_follow.h"

namespace {
std::string number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

int PlayerController_old::selectedIndex() const {
  int i = PreferenceManager::getSelectedGun() - 1;
  if (Constants::retryWithPromoTank && Constants::discountedWeaponInfo)
    i = static_cast<int>(Constants::discountedWeaponInfo->id) - 1;
  return i;
}

void PlayerController_old::awake() {
  int i = selectedIndex();
  if (i < 0 || i >= static_cast<int>(PlayerShips.size())) {
    // A selection past the vehicles of this scene (guns go up to 29) drives the first one.
    world().log().info("Vehicle " + std::to_string(i + 1) +
                       " is not in this scene; vehicle 1 instead");
    i = 0;
  }
  if (PlayerShips.empty() || !PlayerShips[static_cast<std::size_t>(i)]) return;
  ShipController* chosen = PlayerShips[static_cast<std::size_t>(i)].get();
  chosen->game_object().set_active(true);
  ship = chosen;

  float armor = PreferenceManager::getAirGunStability(i);
  float fireSpeed = PreferenceManager::getAirGunZoom(i);
  float damage = PreferenceManager::getAirGunDamage(i);
  int movement = PreferenceManager::getAirGunCapacity(i);
  if (auto* health = chosen->game_object().get<HealthController>()) health->health = armor;
  if (engine::GameObject* hud = world().find("HUDCamera"))
    if (auto* buttons = hud->get<tempEvent>()) buttons->rateOfFire = fireSpeed;
  chosen->forwardTorque += static_cast<float>(movement);
  world().log().info("Armor: " + number(armor));
  world().log().info("Fire Speed: " + number(fireSpeed));
  world().log().info("Damage: " + number(damage));
  world().log().info("Movment: " + std::to_string(movement));
}

void PlayerController_old::start() {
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
  Constants::PlayerWasHeavilyDamaged = false;
  Constants::EnemiesThatTookMoreThanTwoHits = 0;
}
