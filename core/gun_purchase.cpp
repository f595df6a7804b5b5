/*
 * Each purchase reads the balance through Constants, gives up with false before writing anything
 * if it cannot go ahead, then gathers the lowered balance and the bought marks in one transaction.
 * report passes the outcome of the commit on to the caller and logs a warning when the save
 * refuses. The keys written here must stay the ones the balance getters read, or a charge would
 * not show in the next balance test.
 */
#include "core/gun_purchase.h"

#include <string>

#include "core/constants.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {

// The keys of the balances and flags the facades read (PreferenceManager,
// ServerPreference); written here together rather than one set each.
const char* const kCash = "PlayerCash";
const char* const kCoins = "PlayerCoins";

std::string purchased_key(int number) {
  return "SERVER_PURCAHSED_WEAPON_ID" + std::to_string(number);
}

engine::Prefs& store() {
  return engine::World::current().service<engine::Prefs>();
}

bool report(bool committed, const std::string& what) {
  if (!committed)
    engine::World::current().log().warning(what +
                                           ": the save refused the purchase; nothing "
                                           "was charged");
  return committed;
}

}  // namespace

bool GunPurchase::BuyGun(int number, GunCurrency currency, int price) {
  if (Constants::getIsGunUnLocked(number)) return false;
  const bool coins = currency == GunCurrency::Coins;
  const int balance = coins ? Constants::getPlayerCoins() : Constants::getPlayerCash();
  // A balance equal to the price is enough: 500 buys a gun at 500 and leaves 0.
  if (balance < price) return false;
  engine::PrefTransaction buy;
  buy.set_int(coins ? kCoins : kCash, balance - price).set_int(purchased_key(number), 1);
  return report(store().commit(buy), "Gun " + std::to_string(number));
}

bool GunPurchase::BuyOfferedWeapon(int number, int price) {
  const int coins = Constants::getPlayerCoins();
  if (coins < price) return false;
  engine::PrefTransaction buy;
  buy.set_int(kCoins, coins - price)
      .set_int("ITEM_BOUGHT" + std::to_string(number), 1)
      .set_int(purchased_key(number), 1);
  return report(store().commit(buy), "Offered weapon " + std::to_string(number));
}
