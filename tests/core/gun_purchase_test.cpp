// A purchase takes the price and records the gun together, or leaves the save
// as it was.
#include "core/gun_purchase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/core/core_fixture.h"

namespace {

using Save = std::map<std::string, engine::PrefValue>;

// One purchase with the save around it. `before` holds only the seeded entries, so a balance left
// out of it reads as its default. A refused purchase repeats `before` in `after`.
struct PurchaseCase {
  const char* name;
  Save before;
  int number;
  GunCurrency currency;
  int price;
  bool bought;
  Save after;  // the whole save afterwards
};

class GunPurchaseTest : public vtest::CoreTest,
                        public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(GunPurchaseTest, ChargesAndRecordsTogetherOrNotAtAll) {
  const PurchaseCase& c = GetParam();
  // Seeds must be integers, because std::get throws when the value holds another alternative.
  for (const auto& [key, value] : c.before) prefs().set_int(key, std::get<int>(value));
  EXPECT_EQ(GunPurchase::BuyGun(c.number, c.currency, c.price), c.bought);
  // Comparing the whole save instead of single keys also catches a stray key, or a default balance
  // written back by a refused purchase.
  EXPECT_EQ(prefs().all(), c.after);
}

// Accepted rows end at balance minus price: 1200 - 1000 = 200 cash and 24 - 24 = 0 coins. A price
// of 1201 fails by one. Each row's name becomes part of a test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Guns, GunPurchaseTest,
    ::testing::Values(
        // An empty save reads the default balances (1200 cash, 24 coins).
        PurchaseCase{"CashFromTheDefaultBalance",
                     {},
                     1,
                     GunCurrency::Cash,
                     1000,
                     true,
                     Save{{"PlayerCash", 200}, {"SERVER_PURCAHSED_WEAPON_ID1", 1}}},
        PurchaseCase{"CoinsDownToExactlyNothing",
                     {},
                     5,
                     GunCurrency::Coins,
                     24,
                     true,
                     Save{{"PlayerCoins", 0}, {"SERVER_PURCAHSED_WEAPON_ID5", 1}}},
        PurchaseCase{"APriceOfNothingWithAnEmptyBalance",
                     {{"PlayerCash", 0}},
                     7,
                     GunCurrency::Cash,
                     0,
                     true,
                     Save{{"PlayerCash", 0}, {"SERVER_PURCAHSED_WEAPON_ID7", 1}}},
        PurchaseCase{"OneShort", {}, 3, GunCurrency::Cash, 1201, false, Save{}},
        PurchaseCase{"TheOtherBalanceDoesNotPay",
                     {{"PlayerCash", 5000}},
                     5,
                     GunCurrency::Coins,
                     25,
                     false,
                     Save{{"PlayerCash", 5000}}},
        PurchaseCase{"AnOwnedGunIsNotSoldTwice",
                     {{"SERVER_PURCAHSED_WEAPON_ID1", 1}},
                     1,
                     GunCurrency::Cash,
                     1000,
                     false,
                     Save{{"SERVER_PURCAHSED_WEAPON_ID1", 1}}},
        PurchaseCase{"TheFreeGunIsNotSold", {}, 2, GunCurrency::Cash, 0, false, Save{}}),
    [](const auto& info) { return std::string(info.param.name); });

using OfferedWeapon = vtest::CoreTest;

// The weapon costs 10 coins here: 9 are refused with the save unchanged, and exactly 10 leave a
// balance of 0.
TEST_F(OfferedWeapon, TheOfferedWeaponIsPaidInCoinsAndCountsAsAnOwnedGun) {
  prefs().set_int("PlayerCoins", 9);
  EXPECT_FALSE(GunPurchase::BuyOfferedWeapon(3, 10));
  EXPECT_EQ(prefs().all(), (Save{{"PlayerCoins", 9}}));
  prefs().set_int("PlayerCoins", 10);
  EXPECT_TRUE(GunPurchase::BuyOfferedWeapon(3, 10));
  // One purchase writes two ownership records, the item flag and the purchased-weapon key, beside
  // the new balance.
  EXPECT_EQ(prefs().all(),
            (Save{{"ITEM_BOUGHT3", 1}, {"PlayerCoins", 0}, {"SERVER_PURCAHSED_WEAPON_ID3", 1}}));
  EXPECT_TRUE(Constants::getIsGunUnLocked(3));
}

}  // namespace
