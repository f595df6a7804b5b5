// The promotional offer, the upgrade routine and the two pop-ups of the
// "PromoOffer" scene, and the shop's refusal to sell the offered gun while the
// offer runs.
#include <gtest/gtest.h>

#include <string>

#include "core/weapon_info.h"
#include "engine/services/analytics.h"
#include "engine/ui/text_mesh.h"
#include "menus/generic_timer.h"
#include "menus/new_store_script.h"
#include "menus/promo_screen_script.h"
#include "menus/reward_popup_handler.h"
#include "menus/upgrade_prices.h"
#include "menus/upgrade_suggestion_popup_handler.h"
#include "tests/menus/menu_fixture.h"

namespace {

// The record the start-up root prepares while weapon 3 is not bought.
void prepare_offer() {
  // The id ends up in the saved keys the tests read, such as ITEM_BOUGHT3, and the two amounts are
  // the 20 and 10 shown on the offer screen.
  WeaponInfo promo;
  promo.id = 3;
  promo.name = "Metal Bat";
  promo.buyingAmount = 20;
  promo.discountedbuyingAmount = 10;
  Constants::discountedWeaponInfo = promo;
}

// Drives the "PromoOffer" scene: the offer record is set in SetUp, the end time is saved, and only
// then is the scene opened. The helpers read its objects by path below "OfferCanvas".
class Offer : public vtest::MenuTest {
 protected:
  // The record goes in after the base set-up, which puts the shared statics back to their start
  // values.
  void SetUp() override {
    MenuTest::SetUp();
    prepare_offer();
  }
  void run_offer_for(double seconds_left) {
    // Half a second over the whole count: the screen starts a frame later and
    // counts the whole seconds left then.
    PreferenceManager::setPromoTimer(world.clock().now().plus_seconds(seconds_left + 0.5));
    // The end time must be saved before the scene opens, because the screen takes its count from
    // it at the start.
    open_scene();
  }
  // The scene switches at the end of the frame that asks; its components
  // start in the next.
  void open_scene() {
    world.load_scene("PromoOffer");
    frames(2);
  }
  // Switched-off objects too (the button once the count ran out).
  engine::GameObject* find(const std::string& name) {
    // The search starts at the canvas and walks down its transforms. It gives null when the canvas
    // or the path is not there, and the helpers below rely on that.
    engine::GameObject* canvas = world.find("OfferCanvas");
    engine::Transform* t = canvas ? canvas->transform().find(name) : nullptr;
    return t ? &t->game_object() : nullptr;
  }
  // A missing object or text gives a marker string, so a wrong path fails a comparison with a
  // readable message and does not crash the test.
  std::string text(const std::string& name) {
    engine::GameObject* o = find(name);
    auto* t = o ? o->get<engine::TextMesh>() : nullptr;
    return t ? t->text : "<no text>";
  }
  std::string countdown() { return text("Offer/PromoButton/Countdown"); }
  // False both for a button that is switched off and for one that is not there.
  bool button_shown() {
    engine::GameObject* button = find("Offer/PromoButton");
    return button && button->active_self();
  }
  bool design_event(const std::string& t) {
    return world.service<engine::AnalyticsRecorder>().contains(t);
  }
};

struct CountdownCase {
  double left;  // seconds to the end when the screen starts
  const char* first_shown;
};

class Countdown : public Offer, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, ShowsMinutesAndSecondsWithTwoDigitsEach) {
  run_offer_for(GetParam().left);
  EXPECT_TRUE(button_shown());
  // Just past the first tick, so the text shows one second less than the row's start: 66 has
  // become 65, which reads "01:05".
  seconds(1.02);
  EXPECT_EQ(countdown(), GetParam().first_shown);
}

// 3600 ticks down to 3599, or 59 minutes and 59 seconds, so no hours are needed. 66 and 11 check
// the leading zero in the seconds and in the minutes.
INSTANTIATE_TEST_SUITE_P(Times, Countdown,
                         ::testing::Values(CountdownCase{3600, "59:59"}, CountdownCase{66, "01:05"},
                                           CountdownCase{11, "00:10"}));

TEST_F(Offer, TheButtonHidesWhenTheCountReachesNothing) {
  run_offer_for(3);
  // Two ticks of three have passed, which leaves one second, and the button must still be there.
  // One second later the count is zero and both the button and its label go.
  seconds(2.05);
  EXPECT_EQ(countdown(), "00:01");
  EXPECT_TRUE(button_shown());
  seconds(1);
  EXPECT_EQ(countdown(), "00:00");
  EXPECT_FALSE(button_shown());
  EXPECT_FALSE(find("Offer/PromoLabel")->active_self());
}

TEST_F(Offer, AnOfferThatEndedOrNeverBeganIsNotShown) {
  run_offer_for(-5);
  EXPECT_FALSE(button_shown());
  // Going through the menu makes the next open_scene build the offer afresh, this time with no
  // saved end time at all.
  world.load_scene("Menu");
  frames(1);
  prefs().remove("promotimertag");
  open_scene();
  EXPECT_FALSE(button_shown());
}

TEST_F(Offer, TenCoinsBuyItAndTheGunCountsAsOwned) {
  // Exactly the discounted price, so a comparison that demanded more than 10 coins would fail
  // here.
  prefs().set_int("PlayerCoins", 10);
  run_offer_for(1800);
  ASSERT_TRUE(press("PromoButton"));
  EXPECT_EQ(text("Offer/OfferScreen/OriginalCost"), "20");
  EXPECT_EQ(text("Offer/OfferScreen/NewCost"), "10");
  EXPECT_EQ(text("Offer/OfferScreen/OfferName"), "Metal Bat");
  ASSERT_TRUE(press("OfferBuy"));
  // The default of -1 tells a balance saved as 0 from a key that is missing.
  EXPECT_EQ(prefs().get_int("PlayerCoins", -1), 0);
  EXPECT_EQ(prefs().get_int("ITEM_BOUGHT3"), 1);
  EXPECT_EQ(prefs().get_int("SERVER_PURCAHSED_WEAPON_ID3"), 1);
  EXPECT_EQ(prefs().get_int("PromoWeapon"), 1);
  EXPECT_TRUE(Constants::getIsGunUnLocked(3));
  EXPECT_TRUE(design_event("Promo:TryNow:Result:BuyDialogue:Buy:Success"));
  EXPECT_FALSE(button_shown());
  // With about half an hour left, a running count would change within two seconds, so an equal
  // text means it has stopped.
  const std::string shown = countdown();
  seconds(2);
  EXPECT_EQ(countdown(), shown) << "the countdown stopped";
}

TEST_F(Offer, NineCoinsBuyNothing) {
  prefs().set_int("PlayerCoins", 9);
  run_offer_for(1800);
  ASSERT_TRUE(press("PromoButton"));
  // Taken after the offer screen is open, so only the buy press can make a difference. Comparing
  // the whole store catches a write to any key, not just to the coins.
  const auto before = prefs().all();
  ASSERT_TRUE(press("OfferBuy"));
  EXPECT_EQ(prefs().all(), before);
  EXPECT_TRUE(design_event("Promo:TryNow:Result:BuyDialogue:Buy"));
  EXPECT_FALSE(design_event("Promo:TryNow:Result:BuyDialogue:Buy:Success"));
  EXPECT_TRUE(button_shown());
}

TEST_F(Offer, WhileItRunsTheShopDoesNotSellTheOfferedGun) {
  prefs().set_int("PlayerCash", 5000);
  PreferenceManager::setPromoTimer(world.clock().now().plus_seconds(600));
  finished_tutorial();
  open_menu();
  press("Play");
  seconds(1);
  press("StoreButton");
  seconds(2.5);
  ASSERT_TRUE(press("Gun03"));
  // No frame runs between this copy and the comparison, so the refused purchase is the only thing
  // that could have written.
  const auto before = prefs().all();
  ASSERT_TRUE(press("Buy"));
  EXPECT_EQ(prefs().all(), before);
  EXPECT_FALSE(logged("Gunshop:Buy:Success"));
  // Once it has run out the shop sells it.
  world.advance_clock(601);
  // The offer lasted 600 seconds and the clock has moved 601, so the same press now goes through
  // and takes 1500 of the 5000 cash.
  ASSERT_TRUE(press("Buy"));
  EXPECT_EQ(prefs().get_int("SERVER_PURCAHSED_WEAPON_ID3"), 1);
  EXPECT_EQ(prefs().get_int("PlayerCash"), 3500);
}

// --- the upgrade routine and the pop-ups ------------------------------------------------

struct UpgradeCase {
  int kind;  // DelayedUpdateId
  // Null marks a kind that must not write any of the four gun values.
  const char* key;
  float value;
};

class UpgradeRoutine : public Offer, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeRoutine, AddsOneStepOfTheEquippedGunWhenTheTimerIsDone) {
  prefs().set_int("SelectedGun", 1);
  Constants::Selected_Level = 3;  // the saved gun counts from level 3 on
  open_menu();
  NewStoreScript* store = world.find_object_of_type<NewStoreScript>();
  GenericTimer* timer = nullptr;
  // The menu may hold several timers, so the one for gun upgrades is picked by its id.
  for (GenericTimer* t : world.find_objects_of_type<GenericTimer>())
    if (t->id == "GunUpgrade") timer = t;
  ASSERT_NE(timer, nullptr);
  // The wait is cut to two seconds and counted from zero, so the test can stop on either side of
  // its end.
  timer->maxSecToCompleteTimer = 2;
  timer->secondsPlayed = 0;
  PreferenceManager::setGunUpgrading(0, 1);
  // The routine learns what to upgrade from these two fields, so they are set before it starts.
  store->DelayedUpdateId = GetParam().kind;
  store->DelayedGunId = 0;
  store->start_routine(store->waittimer(timer));
  seconds(1);
  EXPECT_EQ(prefs().get_int("GunUpgrading0"), 1) << "nothing before the timer is done";
  // Brings the total to 2.2 seconds, just past the timer's two. The upgrading mark must then be a
  // stored 0, which the default of -1 tells apart from a missing key.
  seconds(1.2);
  EXPECT_EQ(prefs().get_int("GunUpgrading0", -1), 0);
  if (GetParam().key) {
    EXPECT_FLOAT_EQ(prefs().get_float(GetParam().key), GetParam().value);
  } else {
    // An unknown kind still ends the upgrade and clears the mark, but must leave no value behind
    // for gun 0.
    for (const char* key : {"AirGunDamage0", "AirGunStability0", "AirGunZoom0", "AirGunCapacity0"})
      EXPECT_FALSE(prefs().has(key)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UpgradeRoutine,
                         ::testing::Values(UpgradeCase{1, "AirGunDamage0", 43},
                                           UpgradeCase{5, nullptr, 0}));

struct SuggestionCase {
  int kind;
  bool has_cash;
  const char* starts_with;
};

class Suggestion : public Offer, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(Suggestion, ShowsTheTextOfItsKindAndPassesTheAnswerOn) {
  open_scene();
  auto* popup = world.find_object_of_type<UpgradeSuggestionPopupHandler>();
  // -1 means no answer yet, 0 is no and 1 is yes, so a callback that never ran cannot pass for a
  // refusal.
  int answered = -1;
  popup->Show(GetParam().kind, GetParam().has_cash, [&](bool yes) { answered = yes; });
  // rfind with position 0 can match only at the very start, so a result of 0 means the text begins
  // with the row's words.
  EXPECT_EQ(text("UpgradeSuggestion/Message").rfind(GetParam().starts_with, 0), 0u)
      << text("UpgradeSuggestion/Message");
  ASSERT_TRUE(press("SuggestionNo"));
  EXPECT_EQ(answered, 0);
  // Kind 7 has no text of its own: the old message stays, yet the new callback must be the one
  // that gets the answer.
  popup->Show(7, true, [&](bool yes) { answered = yes; });
  EXPECT_EQ(text("UpgradeSuggestion/Message").rfind(GetParam().starts_with, 0), 0u)
      << "an unknown kind leaves the text";
  ASSERT_TRUE(press("SuggestionOk"));
  EXPECT_EQ(answered, 1);
}

// Kind 1 appears twice because its text depends on whether there is cash. The first row ends in a
// line break, so it also fixes where that text wraps.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Suggestion,
    ::testing::Values(SuggestionCase{1, false, "You seem to be taking a lot of damage, a cheap\n"},
                      SuggestionCase{1, true, "You have more than enough cash"},
                      SuggestionCase{0, false, "Commander may I suggest a damage upgrade"},
                      SuggestionCase{3, false, "Your ship is a sitting duck"}));

TEST_F(Offer, ThePriceTablesAnswerByLevelAndNothingPastThem) {
  open_scene();
  auto* prices = world.find_object_of_type<UpgradePrices>();
  EXPECT_EQ(prices->GetDamageCost(0), 500);
  EXPECT_EQ(prices->GetDamageCostGold(2), 9);
  // Written as base plus step: 350 + 175 * 9 = 1925 at level 9. A level past the end of a table,
  // or below zero, costs 0.
  EXPECT_EQ(prices->GetClipSizeCost(9), 350 + 175 * 9);
  EXPECT_EQ(prices->GetZoomCost(10), 0);
  EXPECT_EQ(prices->GetStabilityCostGold(-1), 0);
}

// One news item and what the pop-up must make of it; the two texts count only for the groups that
// have such a field.
struct NewsCase {
  const char* name;
  double category;
  int gold;
  double cash;
  int item;
  const char* group;  // the one group shown, or none
  const char* gold_text;
  const char* cash_text;
};

class NewsPopup : public Offer, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(NewsPopup, ShowsTitleMessageAndTheGroupOfItsCategory) {
  open_scene();
  auto* popup = world.find_object_of_type<RewardPopupHandler>();
  LeaderBoardNewsBo news;
  news.newsTitle = "Weekly board";
  news.news = "You placed high on the leaderboard this week, well done commander";
  news.newscategory = GetParam().category;
  news.gold = GetParam().gold;
  news.cash = GetParam().cash;
  news.itemid = GetParam().item;
  bool closed = false;
  popup->SetUp(news, [&] { closed = true; });
  EXPECT_EQ(text("NewsPopup/Title"), "Weekly board");
  // The expected text is wrapped by the same function, so this checks that the pop-up uses a width
  // of 50, not how the wrapping itself works.
  EXPECT_EQ(text("NewsPopup/Message"), Constants::ResolveTextSize(news.news, 50));
  // All four groups are looked at in each row, so a second one shown by mistake fails too. With no
  // expected group, all four must be off.
  for (const char* group : {"CashGoldGun", "CashGold", "Cash", "RP"}) {
    const bool want = GetParam().group && std::string(group) == GetParam().group;
    EXPECT_EQ(find("NewsPopup/" + std::string(group))->active_self(), want) << group;
  }
  const std::string g = GetParam().group ? GetParam().group : "";
  // "RP" shows the gold amount in a text of its own, and "Cash" has no gold text, hence the
  // separate branches.
  if (g == "RP") {
    EXPECT_EQ(text("NewsPopup/RP/RP"), GetParam().gold_text);
  } else if (!g.empty()) {
    if (g != "Cash") {
      EXPECT_EQ(text("NewsPopup/" + g + "/Gold"), GetParam().gold_text);
    }
    EXPECT_EQ(text("NewsPopup/" + g + "/Cash"), GetParam().cash_text);
  }
  ASSERT_TRUE(press("NewsOk"));
  EXPECT_FALSE(closed) << "the close action waits for the slide";
  seconds(1);
  EXPECT_TRUE(closed);
}

// Category 2 gives "CashGold" and 3 gives "RP", while in category 1 the filled fields decide: an
// item gives "CashGoldGun", cash alone "Cash", nothing no group. Category 0 shows none even with
// amounts set. The row's name becomes the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Categories, NewsPopup,
    ::testing::Values(NewsCase{"PointsAward", 3, 12500, 0, 0, "RP", "12,500", ""},
                      NewsCase{"ItemReward", 1, 0, 0, 7, "CashGoldGun", "0", "0"},
                      NewsCase{"GoldReward", 2, 1500, 2000000, 0, "CashGold", "1,500", "2,000,000"},
                      NewsCase{"CashReward", 1, 0, 999, 0, "Cash", "", "999"},
                      NewsCase{"EmptyReward", 1, 0, 0, 0, nullptr, "", ""},
                      NewsCase{"PlainNews", 0, 500, 500, 3, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
