// Static gun and vehicle tables, indexed by gun index (gun id minus 1). The
// base tables are longer than the maximum tables: callers must check the
// length before indexing (see PreferenceManager's gun-stat operations).
#pragma once

#include <array>
#include <optional>

class STATCONSTANTS {
 public:
  enum class TANK_UPGRADES { TURRET = 0, BARREL = 1, ARMOR = 2, ENGINE = 3 };

  static const std::array<int, 29> GunMinDamage;
  static const std::array<int, 25> GunMaxDamage;
  static const std::array<float, 29> GunMinZoom;
  static const std::array<float, 25> GunMaxZoom;
  static const std::array<int, 29> GunMinStability;
  static const std::array<int, 27> GunMaxStability;
  static const std::array<int, 29> GunMinCapacity;
  static const std::array<int, 25> GunMaxCapacity;
  static const std::array<float, 29> GunRateOfFire;
  static const std::array<float, 25> GunMinBarrel;
  static const std::array<float, 25> GunMaxBarrel;
  static const std::array<int, 25> GunMinArmor;
  static const std::array<int, 25> GunMaxArmor;
  static const std::array<float, 25> GunMinEngine;
  static const std::array<float, 25> GunMaxEngine;
  static const std::array<int, 10> gunPurchasePriceType;

  // The entry at `index`, or nothing when the table does not reach it.
  template <class T, std::size_t N>
  static std::optional<T> at(const std::array<T, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
  }
};
