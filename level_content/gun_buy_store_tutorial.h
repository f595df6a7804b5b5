// The gun shop's overlay that walks a new player through selecting, buying
// and equipping a first gun and back to playing. The shop calls its steps one
// by one; every step but the welcome stops at once when the buy-gun tutorial
// is saved as done.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class GunBuyStoreTutorial : public engine::Behaviour<GunBuyStoreTutorial> {
 public:
  static constexpr float kStartPulseScale = 1.1f;
  static constexpr float kHandMoveSeconds = 1;
  static constexpr float kHiddenShopButtonZ = -200;
  static inline const engine::Vec3 kHandAtBuy{-64.5f, 136.4f, -18};
  static inline const engine::Vec3 kHandAtEquip{31.7f, 201.3f, -18};

  // Hint panels; Back is kept for the scene and never shown.
  engine::Ref<engine::GameObject> Welcome, SelectGun, ClickBuy, ConfirmBuy, EquipGun, Back,
      PlayPanel;
  // The buy button's parent is what the steps switch on and off.
  engine::Ref<engine::GameObject> gunButton, BuyButton, HandAnimation;
  engine::Ref<engine::GameObject> ShopButtonEp1, ShopButtonEp2, StartButtonEp1, StartButtonEp2;

  void DisableAll();
  void enforceWelcomeDialogue();
  void EnforceGunSelection();
  void EnforceGunBuy();
  void EnforceGunBuyConfirmation();
  void EnforceGunEquip();
  void enforcePlay();

  static void register_methods(engine::MethodTable<GunBuyStoreTutorial>& m) {
    m.add("DisableAll", &GunBuyStoreTutorial::DisableAll);
    m.add("enforceWelcomeDialogue", &GunBuyStoreTutorial::enforceWelcomeDialogue);
    m.add("EnforceGunSelection", &GunBuyStoreTutorial::EnforceGunSelection);
    m.add("EnforceGunBuy", &GunBuyStoreTutorial::EnforceGunBuy);
    m.add("EnforceGunBuyConfirmation", &GunBuyStoreTutorial::EnforceGunBuyConfirmation);
    m.add("EnforceGunEquip", &GunBuyStoreTutorial::EnforceGunEquip);
    m.add("enforcePlay", &GunBuyStoreTutorial::enforcePlay);
  }

 private:
  void show_buy_button(bool on);
  void move_hand(engine::Vec3 to);
};
