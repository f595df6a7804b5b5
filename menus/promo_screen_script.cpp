/*
 * Runs the promotional weapon offer: a panel that opens, asks before closing and sells the weapon,
 * and a button that counts down. On start an offer that is due opens the panel and saves its end
 * time, which start then reads back to set the countdown, so a fresh offer and one resumed in a
 * later session take the same path. Panels move between position 0, in view, and position 1, away.
 * PromoEventFlowString is shared state: the handlers log it with suffixes, and some change it, so
 * the order of calls shapes the event texts.
 */
#include "menus/promo_screen_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/constants.h"
#include "core/gun_purchase.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/main_menu.h"
#include "menus/new_store_script.h"
#include "menus/services/ga_manager.h"

namespace {

// to_chars gives the fewest digits that read back as the same value, so 1500.0 becomes "1500" and
// 2.5 stays "2.5". It writes no closing zero, which is why the string is built up to the returned
// end.
std::string shortest(double v) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int position) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(position);
}

// Whole seconds from `now` to the saved end time (negative once it passed).
long long seconds_left(engine::DateTime now) {
  // Rounds down rather than towards zero: half a second past the end gives -1, where a plain cast
  // would give 0.
  return static_cast<long long>(std::floor(PreferenceManager::getPromoTimer().seconds_since(now)));
}

}  // namespace

bool PromoScreenScript::OfferRunsFor(int number, engine::DateTime now) {
  const auto& offer = Constants::discountedWeaponInfo;
  if (!offer || offer->id != number) return false;
  // The minimum date stands for no saved end time, so it is ruled out before any subtraction.
  if (PreferenceManager::getPromoTimer() == engine::DateTime::min()) return false;
  return seconds_left(now) >= 1;
}

void PromoScreenScript::log(const std::string& text) {
  SingeltonBase<GAManager>::Instance()->LogDesignEvent(text);
}

void PromoScreenScript::start() {
  const auto& offer = Constants::discountedWeaponInfo;
  // An owned weapon ends start here, before the panel can open or a saved countdown can resume.
  if (offer && PreferenceManager::getitemBought(static_cast<int>(offer->id))) {
    Constants::shouldShowPromoWeapon(false);
    return;
  }
  // Both flags must be set, and both are cleared at once, so one request opens the panel once.
  if (Constants::hasPlayedWithPromo && Constants::shouldShowPromoWeapon()) {
    Constants::hasPlayedWithPromo = false;
    Constants::shouldShowPromoWeapon(false);
    Constants::ShouldShowLevelUp = false;
    Constants::retryWithPromoTank = false;
    writeOffer();
    ignoreMenuInput(true);
    Show();
    // Must come before the end time is read below: a new offer gets its countdown from this saved
    // value, 3600 seconds ahead.
    PreferenceManager::setPromoTimer(
        world().clock().now().plus_seconds(PROMO_DURATION_HOURS * 3600.0));
  }
  if (PreferenceManager::getPromoTimer() == engine::DateTime::min()) return;
  const long long left = seconds_left(world().clock().now());
  // Capped at 1073741824 seconds so that a far-off end time still fits an int.
  promoTimer = static_cast<int>(std::min<long long>(left, 1 << 30));
  if (promoTimer < 1 || !offer) return;
  showButton(true);
  start_routine("timer");
}

// Counts its own one-second waits down from promoTimer without reading the clock again. The first
// wait comes before the first text, so 90 seconds left first shows as "01:29".
engine::Routine PromoScreenScript::timer() {
  co_await engine::wait_seconds(1);
  while (true) {
    promoTimer -= 1;
    char text[16];
    // Minutes are taken within the hour: 3599 gives "59:59", and any full hours are left out.
    std::snprintf(text, sizeof text, "%02d:%02d", (promoTimer % 3600) / 60, promoTimer % 60);
    if (engine::GameObject* button = promoButton.get())
      if (auto* countdown = button->get_in_children<engine::TextMesh>()) countdown->text = text;
    if (promoTimer <= 0) {
      showButton(false);
      co_return;
    }
    co_await engine::wait_seconds(1);
  }
}

void PromoScreenScript::writeOffer() {
  const auto& offer = Constants::discountedWeaponInfo;
  if (!offer) return;
  if (engine::TextMesh* t = orignalCost.get()) t->text = shortest(offer->buyingAmount);
  if (engine::TextMesh* t = newCost.get()) t->text = shortest(offer->discountedbuyingAmount);
  if (engine::TextMesh* t = name.get()) t->text = offer->name;
}

void PromoScreenScript::ignoreMenuInput(bool ignore) {
  if (MainMenu* menu = mainmenu.get()) menu->SetIgnoreInput(ignore);
}

void PromoScreenScript::showButton(bool on) {
  if (engine::GameObject* button = promoButton.get()) button->set_active(on);
  if (engine::GameObject* caption = label.get()) caption->set_active(on);
}

// A flow string that already holds "Promo" is extended, so "Promo:TryNow:Result" becomes
// "Promo:TryNow:Result:BuyDialogue"; anything else is replaced by "BuyDialogue".
void PromoScreenScript::Show() {
  std::string& text = Constants::PromoEventFlowString;
  if (text.find("Promo") != std::string::npos) {
    text += ":BuyDialogue";
  } else {
    text = "BuyDialogue";
  }
  log(text);
  slide(self, 0);
}

void PromoScreenScript::PromoButtonPressed() {
  writeOffer();
  // Puts a confirm dialogue left open away. It logs with the old flow string and gives the menu
  // its input back, so the new string is set after it and input is blocked again at the end.
  ConfirmDontHide();
  Constants::PromoEventFlowString = "Promo:TryNow:Result";
  Show();
  ignoreMenuInput(true);
}

// Only asks: the offer panel stays in view and the menu stays blocked until one of the two confirm
// handlers runs.
void PromoScreenScript::Hide() {
  slide(confirmDialogue, 0);
  log(Constants::PromoEventFlowString + ":Close");
  log(Constants::PromoEventFlowString + ":Close:CloseConfirmDialogue");
}

void PromoScreenScript::ConfirmDontHide() {
  log(Constants::PromoEventFlowString + ":Close:CloseConfirmDialogue:CloseCancel");
  slide(confirmDialogue, 1);
  ignoreMenuInput(false);
}

void PromoScreenScript::ConfirmHide() {
  ConfirmHide(false);
  log(Constants::PromoEventFlowString + ":Close:CloseConfirmDialogue:CloseConfirm");
}

// Shared by the close button and a purchase; the argument changes nothing here. The countdown and
// its button are left running, so a closed offer can be reopened.
void PromoScreenScript::ConfirmHide(bool) {
  slide(self, 1);
  PreferenceManager::setIsPromoShown();
  ignoreMenuInput(false);
}

void PromoScreenScript::OnBuyPressed_Old() {
  // A reference, so the suffixes added here stay in the shared string for later events.
  std::string& text = Constants::PromoEventFlowString;
  text += ":Buy";
  log(text);
  const auto& offer = Constants::discountedWeaponInfo;
  if (!offer) return;
  // The fraction is dropped: 1499.9 is charged as 1499.
  const int price = static_cast<int>(offer->discountedbuyingAmount);
  // The coins, the offer's item and the shop's purchase flag land together:
  // flagged only as the offer's item, the gun would be sold again in the shop.
  if (!GunPurchase::BuyOfferedWeapon(static_cast<int>(offer->id), price)) return;
  if (NewStoreScript* shop = store.get()) shop->refreshItems();
  if (MainMenu* menu = mainmenu.get()) menu->reloadCash();
  ConfirmHide(true);
  showButton(false);
  // Stops the routine by the name start gave it.
  stop_routine("timer");
  text += ":Success";
  log(text);
}
