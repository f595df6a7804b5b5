// The promotional offer: one weapon at a discount for an hour, bought with
// coins. The offer's end time is saved, so its countdown goes on while the
// game is closed; once bought or closed for good it never starts again.
#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class MainMenu;
class NewStoreScript;

class PromoScreenScript : public engine::Behaviour<PromoScreenScript> {
 public:
  static constexpr int PROMO_DURATION_HOURS = 1;

  engine::Ref<AnimateTweenUsingPositionArray> self, confirmDialogue;
  // The older menu, when the scene has one: it ignores input while the
  // offer shows and reloads its balances after a purchase.
  engine::Ref<MainMenu> mainmenu;
  engine::Ref<NewStoreScript> store;
  engine::Ref<engine::TextMesh> orignalCost, newCost, name;
  // Carries a 3D text child that shows the countdown.
  engine::Ref<engine::GameObject> promoButton, label;
  int promoTimer = 43200;

  // True while the offer of weapon `number` runs: a saved end time at least
  // one whole second after `now`.
  static bool OfferRunsFor(int number, engine::DateTime now);

  void start() override;
  void PromoButtonPressed();
  void Hide();
  void ConfirmHide();
  void ConfirmHide(bool fromPurchase);
  void ConfirmDontHide();
  void OnBuyPressed_Old();
  void Show();
  void UpdateGunsStats(int) {}

  static void register_methods(engine::MethodTable<PromoScreenScript>& m) {
    m.add("PromoButtonPressed", &PromoScreenScript::PromoButtonPressed);
    m.add("Hide", &PromoScreenScript::Hide);
    m.add("ConfirmHide",
          static_cast<void (PromoScreenScript::*)()>(&PromoScreenScript::ConfirmHide));
    m.add("ConfirmDontHide", &PromoScreenScript::ConfirmDontHide);
    m.add("OnBuyPressed_Old", &PromoScreenScript::OnBuyPressed_Old);
    m.add("Show", &PromoScreenScript::Show);
    m.add("timer", &PromoScreenScript::timer);
  }

 private:
  engine::Routine timer();
  void writeOffer();
  void ignoreMenuInput(bool ignore);
  void showButton(bool on);
  static void log(const std::string& text);
};
