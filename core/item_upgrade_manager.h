// A backup of the first four guns' upgrade values, so a purchase that falls
// through can be rolled back, with the cash and gold spent since the backup.
#pragma once

#include <string>

class ItemUpgradeManager {
 public:
  static inline const std::string Key_cashDelta = "CashDelta";
  static inline const std::string Key_goldDelta = "GoldDelta";
  static inline const std::string backUp = "bkp";
  static inline const std::string KEY_IS_UPGRADE_PENDING = "IsUpgradePending";
  static constexpr int itemsListLength = 4;

  static void itemUpgraded(int cash, int gold);
  static int getCashDelta();
  static void setCashDelta(int n);
  static int getGoldDelta();
  static void setGoldDelta(int n);
  static bool getIsUpgradePending();
  static void setIsUpgradePending(bool pending);
  // Copies the live values into the backup unless a backup is pending.
  static void LoadBackup();
  // Writes the backup back under the live keys and clears the pending mark.
  static void Reset();
  static void clearBackupData();
};
