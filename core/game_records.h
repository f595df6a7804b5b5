// Small records of the game's data that no screen of this game uses yet: the
// shop's weapon categories, transition timings, a hit event argument, the
// upgrade screen's prices and the XML value converter.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/weapon_info.h"
#include "engine/physics/raycast_hit.h"
#include "engine/tween/ease.h"

// Weapons by category name; created empty.
struct WeaponCategory {
  std::map<std::string, std::vector<WeaponInfo>> categories;
};

struct TransitionParams {
  float duration = 0;
  float delay = 0;
  engine::Ease easing = engine::Ease::Linear;
};

// The argument of a hit event: the ray-cast hit it came from.
struct CollisionInfo {
  engine::RaycastHit hit;
};

// Prices and steps of an upgrade screen; nothing in the game reads them.
struct SC {
  static constexpr int INITIAL_HEALTH = 100;
  static constexpr int HEALTH_STEP = 10;
  static constexpr int HEALTH_BASE_COST = 700;
  static constexpr int HEALTH_STEP_COST = 700;
  static constexpr int INITIAL_POWER = 100;
  static constexpr int POWER_STEP = 20;
  static constexpr int POWER_BASE_COST = 10;
  static constexpr int POWER_STEP_COST = 10;
  static constexpr int BASE_PRICE_AIRSTRIKE = 7;
  static constexpr int BASE_PRICE_MINE = 9;
  static constexpr int BASE_PRICE_INVUL = 11;
  static constexpr int PRICE_STEPPING_POWER_PRIMARY = 2;
  static constexpr int PRICE_STEPPING_POWER_INTERMEDIATE = 3;
  static constexpr int PRICE_STEPPING_POWER_ADVANCED = 4;
  static constexpr int P_LEVEL_1 = 1;
  static constexpr int P_LEVEL_2 = 6;
  static constexpr int P_LEVEL_3 = 12;
  static constexpr int SPECIAL_POWER_STEP = 1;
};

// Converter of values read from XML; it has no users and no state.
struct XMLVariableConverter {};
