// One gun of the shop's list; the values are authored in the scene.
#pragma once

#include <string>

struct GunData {
  int id = 0;
  std::string name;
  int currency = 0;  // 2 = coins (WEAPON_PURCHASE_CURRENCY_GOLD), anything else cash
  int price = 0;
  bool isUnlocked = false;
  int GunDamage = 0;
  int maxGunDamage = 350;
  int GunStability = 0;
  int maxGunStability = 75;
  int GunClipSize = 0;
  int maxGunClipSize = 8;
  float GunZoom = 0;
  int maxGunZoom = 15;
  float GunRateOfFire = 0;
  int maxGunRateOfFire = 2;
};
