// The weapon record of the shop and the promotional offer. A plain value:
// copying it (Clone, ShallowCopy) copies every field.
#pragma once

#include <cstdint>
#include <string>

struct WeaponInfo {
  std::int64_t id = 0;
  std::string name;
  double count = 0;
  int type = 0;
  int cash_god = 0;
  double buyingAmount = 0;
  int discount = 0;
  double discountedbuyingAmount = 0;
  bool isUnlocked = false;

  WeaponInfo Clone() const { return *this; }
  WeaponInfo ShallowCopy() const { return *this; }
  bool operator==(const WeaponInfo&) const = default;
};
