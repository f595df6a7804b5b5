// The promotional offer and the older menu it talks to: a purchase takes the
// coins, the menu shows the new balances and takes input again.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/ui/text_mesh.h"
#include "menus/main_menu.h"
#include "menus/promo_screen_script.h"
#include "tests/core/core_fixture.h"

namespace {

class PromoOffer : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    WeaponInfo bat;
    bat.id = 3;
    bat.name = "Metal Bat";
    bat.buyingAmount = 20;
    bat.discountedbuyingAmount = 10;
    Constants::discountedWeaponInfo = bat;
    menu = make("MainMenu")->add<MainMenu>();
    menu->coinCurrency = make("Coins")->add<engine::TextMesh>();
    menu->cashCurrency = make("Cash")->add<engine::TextMesh>();
    offer = make("Promo")->add<PromoScreenScript>();
    offer->mainmenu = menu;
    frames(1);
  }
  MainMenu* menu = nullptr;
  PromoScreenScript* offer = nullptr;
};

TEST_F(PromoOffer, ABoughtOfferReloadsTheMenusBalancesAndGivesItInputBack) {
  PreferenceManager::setPlayerCoins(24);
  PreferenceManager::setPlayerCash(700);
  menu->SetIgnoreInput(true);
  offer->OnBuyPressed_Old();
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 14);
  EXPECT_EQ(menu->coinCurrency->text, "14");
  EXPECT_EQ(menu->cashCurrency->text, "700");
  EXPECT_FALSE(menu->ignoreInput);
}

TEST_F(PromoOffer, WithTooFewCoinsTheMenuKeepsItsBalancesAndWaits) {
  PreferenceManager::setPlayerCoins(9);
  // What the menu showed when it started; a refused purchase does not redraw it.
  const std::string shown = menu->coinCurrency->text;
  menu->SetIgnoreInput(true);
  offer->OnBuyPressed_Old();
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 9);
  EXPECT_EQ(menu->coinCurrency->text, shown);
  EXPECT_TRUE(menu->ignoreInput) << "the offer is still open";
}

}  // namespace
