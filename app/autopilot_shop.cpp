/*
 * Runs the shop visit as a state machine that takes at most one step per call of act. Choosing a
 * gun and paying for it are split: a gun's button is tapped, the labels get time to settle, and
 * only then are price and balance read as text from the scene. Every wait is measured from since_,
 * which the steps share. A step that taps moves on only when the pilot's tapped_now_ is set, so
 * until then the same tap is asked for again on the next call. Done is final, which limits the
 * visit to one per object.
 */
#include "app/autopilot_shop.h"

#include <charconv>
#include <cstdio>

#include "app/autopilot.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace app {

namespace {

constexpr int kShopGuns = 29;
// Long enough for the shop's panels and the gun on show to settle.
constexpr double kSettle = 1.0;

std::string gun_button(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "Gun%02d", n);
  return name;
}

}  // namespace

double AutopilotShop::now() const {
  // Unscaled time keeps the waits running even when the game's time scale is zero.
  return world_.time().unscaled_time();
}

// The whole text must be a number: "1200" gives 1200, while "1,200" stops at the comma and gives
// -1, as do an empty text and a missing label.
int AutopilotShop::label_number(const char* name) const {
  engine::GameObject* o = world_.find(name);
  engine::Text* t = o ? o->get<engine::Text>() : nullptr;
  if (!t) return -1;
  int value = -1;
  const std::string& s = t->text;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc{} && end == s.data() + s.size() ? value : -1;
}

bool AutopilotShop::icon_shown(const char* name) const {
  engine::GameObject* buy = world_.find("Buy");
  engine::Transform* icon = buy ? buy->transform().find(name) : nullptr;
  return icon && icon->game_object().active_in_hierarchy();
}

bool AutopilotShop::affordable() const {
  const int price = label_number("GunPrice");
  // Without a visible Gold icon the price is taken to be in cash.
  const int balance = label_number(icon_shown("Gold") ? "ShopCoins" : "ShopCash");
  return price >= 0 && balance >= 0 && balance >= price;
}

bool AutopilotShop::act(Autopilot& pilot) {
  switch (step_) {
    case Step::NotYet: {
      // The episode screen: a level window and the shop button in sight.
      bool episode_screen = false;
      for (int level = 1; level <= 40 && !episode_screen; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", level);
        episode_screen = pilot.can_tap(name);
      }
      if (!episode_screen || !pilot.can_tap("StoreButton")) return false;
      pilot.tap("StoreButton");
      doing_ = "on the episode screen: StoreButton";
      if (pilot.tapped_now_) {
        step_ = Step::Opening;
        since_ = now();
      }
      return true;
    }
    case Step::Opening:
      doing_ = "in the gun shop: waiting for the guns";
      if (now() - since_ >= kSettle) {
        step_ = Step::Looking;
        gun_ = 1;
        // Below zero means the current gun has not been tapped yet; Looking relies on this to tap
        // before it reads a price.
        since_ = -1;
      }
      return true;
    case Step::Looking: {
      // The first gun button that cannot be tapped ends the search, even if later numbers exist.
      if (gun_ > kShopGuns || !pilot.can_tap(gun_button(gun_))) {
        step_ = Step::Leaving;
        return true;
      }
      if (since_ < 0) {
        pilot.tap(gun_button(gun_));
        doing_ = "in the gun shop: looking at " + gun_button(gun_);
        if (pilot.tapped_now_) since_ = now();
        return true;
      }
      // A gun tapped at 12.0 s is judged from 13.0 s on; sooner, the labels could still show the
      // previous gun's price.
      if (now() - since_ < kSettle) return true;
      if (pilot.can_tap("Buy") && affordable()) {
        step_ = Step::Buying;
      } else {
        ++gun_;
        since_ = -1;
      }
      return true;
    }
    case Step::Buying:
      pilot.tap("Buy");
      doing_ = "in the gun shop: buying " + gun_button(gun_);
      if (pilot.tapped_now_) step_ = Step::Equipping;
      return true;
    case Step::Equipping:
      // Equip closes the shop; a refused purchase leaves no Equip to tap.
      if (!pilot.can_tap("Equip")) {
        step_ = Step::Leaving;
        return true;
      }
      pilot.tap("Equip");
      doing_ = "in the gun shop: equipping " + gun_button(gun_);
      if (pilot.tapped_now_) step_ = Step::Done;
      return true;
    case Step::Leaving:
      if (!pilot.can_tap("ShopBack")) {
        step_ = Step::Done;
        // With no Back to tap there is nothing to hold the menus for, so they are released in this
        // same call.
        return false;
      }
      pilot.tap("ShopBack");
      doing_ = "in the gun shop: Back";
      if (pilot.tapped_now_) step_ = Step::Done;
      return true;
    case Step::Done:
      return false;
  }
  return false;
}

}  // namespace app
