// The older 3D menu. So far it holds what the promotional offer asks of it:
// an input switch the offer turns off while it shows, and the coin and cash
// balances it shows again after a purchase.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class MainMenu : public engine::Behaviour<MainMenu> {
 public:
  bool ignoreInput = false;
  engine::Ref<engine::TextMesh> coinCurrency, cashCurrency;

  void SetIgnoreInput(bool ignore) { ignoreInput = ignore; }
  // The saved "PlayerCoins" and "PlayerCash" in decimal.
  void reloadCash();

  static void register_methods(engine::MethodTable<MainMenu>& m) {
    m.add("SetIgnoreInput", &MainMenu::SetIgnoreInput);
    m.add("reloadCash", &MainMenu::reloadCash);
  }
};
