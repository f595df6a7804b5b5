/*
 * Each step clears the hints with DisableAll and then shows just its own, so no hint of an earlier
 * step stays behind. The buy button is outside that sweep: it keeps its state until a step sets it
 * through its parent. The hand is shared by the steps, hidden by the sweep, shown again and, in
 * two of them, slid to a new place.
 */
#include "level_content/gun_buy_store_tutorial.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "level_content/orvant_menu_tutorial_manager.h"
#include "level_content/orvant_tutorial_preference_manager.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

// Asked afresh by each guarded step before it touches anything, so a step called after the save
// leaves the overlay as it stands.
bool done() {
  return OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorialBuyGun();
}

}  // namespace

// A button without a parent is left alone; the button itself is never switched.
void GunBuyStoreTutorial::show_buy_button(bool on) {
  engine::GameObject* button = BuyButton.get();
  engine::Transform* parent = button ? button->transform().parent() : nullptr;
  if (parent) parent->game_object().set_active(on);
}

// The target is in the hand's local space, so it holds relative to the hand's parent.
void GunBuyStoreTutorial::move_hand(engine::Vec3 to) {
  if (engine::GameObject* hand = HandAnimation.get())
    engine::Tweens::move_local(*hand, to, kHandMoveSeconds);
}

void GunBuyStoreTutorial::DisableAll() {
  for (const auto* hint :
       {&SelectGun, &ClickBuy, &ConfirmBuy, &EquipGun, &Welcome, &HandAnimation, &PlayPanel})
    show(*hint, false);
}

void GunBuyStoreTutorial::enforceWelcomeDialogue() {
  DisableAll();
  show(Welcome, true);
  show_buy_button(false);
}

// The hand is not moved here and appears wherever it last stood.
void GunBuyStoreTutorial::EnforceGunSelection() {
  if (done()) return;
  DisableAll();
  show_buy_button(false);
  show(SelectGun, true);
  show(HandAnimation, true);
}

void GunBuyStoreTutorial::EnforceGunBuy() {
  if (done()) return;
  DisableAll();
  show_buy_button(true);
  show(ClickBuy, true);
  show(HandAnimation, true);
  move_hand(kHandAtBuy);
}

// The buy button is not set here, so it stays on when EnforceGunBuy ran just before.
void GunBuyStoreTutorial::EnforceGunBuyConfirmation() {
  if (done()) return;
  DisableAll();
  show(HandAnimation, true);
  show(ConfirmBuy, true);
  move_hand(kHandAtEquip);
}

void GunBuyStoreTutorial::EnforceGunEquip() {
  if (done()) return;
  DisableAll();
  show(HandAnimation, true);
  show(EquipGun, true);
}

void GunBuyStoreTutorial::enforcePlay() {
  if (done()) return;
  DisableAll();
  for (const auto* shop : {&ShopButtonEp1, &ShopButtonEp2}) {
    engine::GameObject* button = shop->get();
    if (!button) continue;
    button->set_active(false);
    // Besides being switched off, the button is moved in depth alone: one at (3, 4, 0) goes to (3,
    // 4, -200) and would still be there if switched on again.
    engine::Vec3 at = button->transform().position();
    button->transform().set_position({at.x, at.y, kHiddenShopButtonZ});
  }
  for (const auto* start : {&StartButtonEp1, &StartButtonEp2})
    if (engine::GameObject* button = start->get())
      OrvantMenuTutorialManager::Pulse(*button, kStartPulseScale);
  show(PlayPanel, true);
}
