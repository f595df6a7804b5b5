/*
 * Keeps a second copy of the upgrade values in the same preferences store, under the live key with
 * a prefix. LoadBackup takes the copy and raises the pending mark, itemUpgraded then adds up what
 * is spent, and Reset copies the values back and lowers the mark. While the mark is up LoadBackup
 * does nothing, so several upgrades in a row roll back to the state before the first one.
 */
#include "core/item_upgrade_manager.h"

#include <cmath>

#include "core/preference_manager.h"
#include "core/stat_constants.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {

engine::Prefs& store() {
  return engine::World::current().service<engine::Prefs>();
}
std::string live(const char* stat, int gun) {
  return PreferenceManager::key(stat, gun);
}
std::string bkp(const char* stat, int gun) {
  return ItemUpgradeManager::backUp + live(stat, gun);
}

constexpr const char* kLevels[] = {"AirGunDamageLevel", "AirGunZoomLevel", "AirGunStabilityLevel",
                                   "AirGunCapacityLevel"};

// A backup read with nothing stored falls back to these tables.
float backup_default(const char* stat, int gun) {
  // Made a std::string because == on two char pointers would compare addresses. A name that
  // matches none of the three tests, such as AirGunStability, gets the armor table.
  const std::string s = stat;
  if (s == "AirGunDamage") return static_cast<float>(STATCONSTANTS::GunMinDamage[gun]);
  if (s == "AirGunZoom") return STATCONSTANTS::GunMinBarrel[gun];
  if (s == "AirGunCapacity") return STATCONSTANTS::GunMinEngine[gun];
  return static_cast<float>(STATCONSTANTS::GunMinArmor[gun]);
}

constexpr const char* kStats[] = {"AirGunDamage", "AirGunZoom", "AirGunStability",
                                  "AirGunCapacity"};

}  // namespace

// The totals grow until LoadBackup or Reset zeroes them: calls with (200, 0) and (50, 3) leave 250
// cash and 3 gold.
void ItemUpgradeManager::itemUpgraded(int cash, int gold) {
  setCashDelta(getCashDelta() + cash);
  setGoldDelta(getGoldDelta() + gold);
}
int ItemUpgradeManager::getCashDelta() {
  return store().get_int(Key_cashDelta, 0);
}
void ItemUpgradeManager::setCashDelta(int n) {
  store().set_int(Key_cashDelta, n);
}
int ItemUpgradeManager::getGoldDelta() {
  return store().get_int(Key_goldDelta, 0);
}
void ItemUpgradeManager::setGoldDelta(int n) {
  store().set_int(Key_goldDelta, n);
}
bool ItemUpgradeManager::getIsUpgradePending() {
  return store().get_int(KEY_IS_UPGRADE_PENDING, 0) == 1;
}
void ItemUpgradeManager::setIsUpgradePending(bool pending) {
  store().set_int(KEY_IS_UPGRADE_PENDING, pending ? 1 : 0);
}

void ItemUpgradeManager::LoadBackup() {
  if (getIsUpgradePending()) return;
  for (int gun = 0; gun < itemsListLength; ++gun) {
    store().set_float(bkp("AirGunDamage", gun), PreferenceManager::getAirGunDamage(gun));
    store().set_float(bkp("AirGunZoom", gun), PreferenceManager::getAirGunZoom(gun));
    store().set_float(bkp("AirGunStability", gun), PreferenceManager::getAirGunStability(gun));
    store().set_float(bkp("AirGunCapacity", gun),
                      static_cast<float>(PreferenceManager::getAirGunCapacity(gun)));
    for (const char* level : kLevels)
      store().set_int(bkp(level, gun), store().get_int(live(level, gun), 0));
  }
  // Marked only after all guns are copied, so a copy cut short is taken afresh by the next call.
  setIsUpgradePending(true);
  setCashDelta(0);
  setGoldDelta(0);
}

// A caller that wants to refund the spending must read both deltas before this call, which zeroes
// them.
void ItemUpgradeManager::Reset() {
  for (int gun = 0; gun < itemsListLength; ++gun) {
    for (const char* stat : {"AirGunDamage", "AirGunZoom", "AirGunStability"})
      store().set_float(live(stat, gun),
                        store().get_float(bkp(stat, gun), backup_default(stat, gun)));
    // The live capacity is an integer key: written back as a float it would
    // read as the base value and the upgrade would be lost.
    float capacity =
        store().get_float(bkp("AirGunCapacity", gun), backup_default("AirGunCapacity", gun));
    // Rounds instead of cutting off, so a stored 7.9999 comes back as 8 and not 7.
    store().set_int(live("AirGunCapacity", gun), static_cast<int>(std::lround(capacity)));
    for (const char* level : kLevels)
      store().set_int(live(level, gun), store().get_int(bkp(level, gun), 0));
  }
  setIsUpgradePending(false);
  setCashDelta(0);
  setGoldDelta(0);
}

// Writes zeros rather than removing the keys, so the table defaults no longer apply to these
// backups; the pending mark and the deltas stay as they are.
void ItemUpgradeManager::clearBackupData() {
  for (int gun = 0; gun < itemsListLength; ++gun) {
    for (const char* stat : kStats) store().set_float(bkp(stat, gun), 0);
    for (const char* level : kLevels) store().set_int(bkp(level, gun), 0);
  }
}
