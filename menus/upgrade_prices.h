// Upgrade price tables by upgrade level, set in the scene; a level outside a
// table costs 0.
#pragma once

#include <vector>

#include "engine/scene/component.h"

// Holds one cash and one gold table for each of four gun upgrades. The public getters differ only
// in the table they hand to at(), which does the range check for them all.
class UpgradePrices : public engine::Behaviour<UpgradePrices> {
 public:
  // Indexed by level from 0. Lengths may differ, since a lookup is checked against its own table.
  std::vector<int> GunDamageCashCost, GunDamageGoldCost, GunStabilityCashCost, GunStabilityGoldCost,
      GunZoomCashCost, GunZoomGoldCost, GunClipSizeCashCost, GunClipSizeGoldCost;

  int GetDamageCost(int level) const { return at(GunDamageCashCost, level); }
  int GetStabilityCost(int level) const { return at(GunStabilityCashCost, level); }
  int GetZoomCost(int level) const { return at(GunZoomCashCost, level); }
  int GetClipSizeCost(int level) const { return at(GunClipSizeCashCost, level); }
  int GetDamageCostGold(int level) const { return at(GunDamageGoldCost, level); }
  int GetStabilityCostGold(int level) const { return at(GunStabilityGoldCost, level); }
  int GetZoomCostGold(int level) const { return at(GunZoomGoldCost, level); }
  int GetClipSizeCostGold(int level) const { return at(GunClipSizeGoldCost, level); }

 private:
  static int at(const std::vector<int>& table, int level) {
    // With a table of {100, 250}, level 1 gives 250, while levels 2 and -1 give 0. The size is
    // cast to int to keep the comparison signed.
    return level >= 0 && level < static_cast<int>(table.size())
               ? table[static_cast<std::size_t>(level)]
               : 0;
  }
};
