// The shop's own balances and bought weapons, under keys that begin with
// "SERVER_". Add operations store the current value plus n (n may be negative).
#pragma once

class ServerPreference {
 public:
  static int GetCash();
  static void SetCash(int n);
  static void AddCash(int n);
  static int GetGold();
  static void SetGold(int n);
  static void AddGold(int n);
  static int GetTP();
  static void SetTP(int n);
  static void AddTP(int n);
  static int GetKP();
  static void SetKP(int n);
  static void AddKP(int n);
  static int GetXP();
  static void SetXP(int n);
  static void AddXP(int n);
  static bool GetIsWeaponPurchased(int id);
  static void SetIsWeaponPurchased(int id, bool purchased);
};
