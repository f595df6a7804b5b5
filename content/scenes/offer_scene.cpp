/*
 * Builds four independent groups under one canvas: the offer, the price tables and two pop-ups.
 * The offer screen, its close confirmation and both pop-ups are sliding panels that start at their
 * hidden position instead of being switched off, each at its own distance below the screen. Texts
 * and buttons are children of the panel's object, so they move with it. Buttons reach their
 * handlers by method name, which means a handler component must be added before the buttons that
 * call it.
 */
#include "content/scenes/offer_scene.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/promo_screen_script.h"
#include "menus/reward_popup_handler.h"
#include "menus/upgrade_prices.h"
#include "menus/upgrade_suggestion_popup_handler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Every object below the canvas comes from here. The parent is dereferenced at once, so it must
// exist before its children.
GameObject* node(engine::World& world, GameObject* parent, const std::string& name,
                 bool active = true) {
  GameObject* g = world.create(name, &parent->transform());
  g->set_active(active);
  return g;
}

// Returns the component rather than the object, so that the caller can put it in a script's slot
// or set its words directly.
engine::TextMesh* text(engine::World& world, GameObject* parent, const std::string& name) {
  return node(world, parent, name)->add<engine::TextMesh>();
}

// The method is given as a string, so the compiler does not notice when a handler is renamed; the
// name here has to be changed with it.
void button(engine::World& world, GameObject* parent, const std::string& name,
            engine::Component* target, const std::string& method) {
  node(world, parent, name)->add<engine::Button>()->bind(target, method);
}

// A panel shown at entry 0 and hidden below the screen at entry 1.
AnimateTweenUsingPositionArray* panel(engine::World& world, GameObject* parent,
                                      const std::string& name, float hidden_at) {
  GameObject* g = node(world, parent, name);
  auto* slide = g->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {Vec3{0, 0, 0}, Vec3{0, hidden_at, 0}};
  // Start at the hidden entry, so that nothing shows before the first slide. With -900 the panel
  // begins at (0, -900, 0) and entry 0 brings it back to the centre.
  g->transform().set_local_position(slide->positionTarget[1]);
  return slide;
}

void build_offer(engine::World& world, GameObject* canvas) {
  GameObject* root = node(world, canvas, "Offer");
  auto* offer = root->add<PromoScreenScript>();
  auto* screen = panel(world, root, "OfferScreen", -900);
  offer->self = screen;
  // The children go under the sliding object, not under the root that carries the offer script, or
  // they would stay in place while the panel moves.
  GameObject* at = &screen->game_object();
  offer->orignalCost = text(world, at, "OriginalCost");
  offer->newCost = text(world, at, "NewCost");
  offer->name = text(world, at, "OfferName");
  button(world, at, "OfferBuy", offer, "OnBuyPressed_Old");
  button(world, at, "OfferClose", offer, "Hide");
  auto* confirm = panel(world, root, "ConfirmClose", -1000);
  offer->confirmDialogue = confirm;
  button(world, &confirm->game_object(), "ConfirmYes", offer, "ConfirmHide");
  button(world, &confirm->game_object(), "ConfirmNo", offer, "ConfirmDontHide");
  // A child of the root, not of the offer screen, so its position does not depend on whether that
  // screen is slid in or out.
  GameObject* promo = node(world, root, "PromoButton", false);
  promo->add<engine::Button>()->bind(offer, "PromoButtonPressed");
  text(world, promo, "Countdown");
  offer->promoButton = promo;
  offer->label = node(world, root, "PromoLabel", false);
  text(world, offer->label.get(), "Caption")->text = "Limited offer";
}

void build_prices(engine::World& world, GameObject* canvas) {
  auto* prices = node(world, canvas, "UpgradePrices")->add<UpgradePrices>();
  // All eight lists grow together, so one index from 0 to 9 is valid in each. Prices rise by a
  // fixed step: at index 3 gun damage costs 500 + 750 = 1250 cash or 5 + 6 = 11 gold, and at index
  // 9 it costs 2750 or 23.
  for (int level = 0; level < 10; ++level) {
    prices->GunDamageCashCost.push_back(500 + 250 * level);
    prices->GunDamageGoldCost.push_back(5 + 2 * level);
    prices->GunStabilityCashCost.push_back(400 + 200 * level);
    prices->GunStabilityGoldCost.push_back(4 + 2 * level);
    prices->GunZoomCashCost.push_back(300 + 150 * level);
    prices->GunZoomGoldCost.push_back(3 + level);
    prices->GunClipSizeCashCost.push_back(350 + 175 * level);
    prices->GunClipSizeGoldCost.push_back(4 + level);
  }
}

void build_suggestion(engine::World& world, GameObject* canvas) {
  auto* popup = panel(world, canvas, "UpgradeSuggestion", -1100);
  GameObject* at = &popup->game_object();
  auto* handler = at->add<UpgradeSuggestionPopupHandler>();
  handler->message = text(world, at, "Message");
  button(world, at, "SuggestionOk", handler, "OnOKPressed");
  button(world, at, "SuggestionNo", handler, "OnNoPressed");
}

void build_news(engine::World& world, GameObject* canvas) {
  auto* popup = panel(world, canvas, "NewsPopup", -1200);
  GameObject* at = &popup->game_object();
  auto* handler = at->add<RewardPopupHandler>();
  text(world, at, "Title");
  text(world, at, "Message");
  for (const char* group : {"CashGoldGun", "CashGold"}) {
    // Both groups start hidden and hold children with the same names, so a text has to be looked
    // up through its group and not by name alone.
    GameObject* g = node(world, at, group, false);
    text(world, g, "Gold");
    text(world, g, "Cash");
  }
  // The hidden group and the text inside it share one name: the inner call makes the group and the
  // outer one puts the text under it.
  text(world, node(world, at, "Cash", false), "Cash");
  text(world, node(world, at, "RP", false), "RP");
  button(world, at, "NewsOk", handler, "OnOKPressed");
}

}  // namespace

void build_offer_scene(engine::World& world) {
  GameObject* canvas = world.create("OfferCanvas");
  canvas->add<engine::Canvas>();
  build_offer(world, canvas);
  build_prices(world, canvas);
  build_suggestion(world, canvas);
  build_news(world, canvas);
}

}  // namespace content
