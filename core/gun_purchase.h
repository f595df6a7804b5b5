// Buying a gun or the offered weapon: the balance test, the charge and the
// record of what was bought land in one commit of the save, so a purchase is
// either whole or did not happen (never paid without the gun, nor the gun
// without the price).
#pragma once

enum class GunCurrency { Cash, Coins };

class GunPurchase {
 public:
  // Gun `number` (list index + 1) for `price` of `currency`: false, with the
  // save unchanged, when the gun is owned already, the balance is short or the
  // commit fails.
  static bool BuyGun(int number, GunCurrency currency, int price);
  // The promotional weapon for `price` coins: takes the coins and marks it
  // both as the offer's item ("ITEM_BOUGHT") and as an owned gun of the shop.
  static bool BuyOfferedWeapon(int number, int price);
};
