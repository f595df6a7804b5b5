// A pop-up that suggests an upgrade (kinds 0 to 3) with a text that depends
// on whether the player has the cash for it; the answer goes to a callback.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

// Keeps the texts and the pending callback between Show() and the button press that answers it.
// The buttons' methods are also reachable by name through the method table.
class UpgradeSuggestionPopupHandler : public engine::Behaviour<UpgradeSuggestionPopupHandler> {
 public:
  engine::Ref<engine::TextMesh> message;
  // Gets true for OK and false for no. Each Show() replaces it, and it stays stored after the
  // answer.
  std::function<void(bool)> onUserChoice;
  std::string damageWithCash =
      "Commander may I give a suggestion? Why not use\nyour saved up cash to increase your damage.";
  std::string damageWithoutCash =
      "Commander may I suggest a damage upgrade so\n your turrets can deal more damage.";
  std::string armorWithCash =
      "You have more than enough cash to upgrade your\narmor, upgrade now to make it easier to "
      "survive\nthe battles.";
  std::string armorWithoutCash =
      "You seem to be taking a lot of damage, a cheap\nupgrade to armor will make your ship "
      "more\nsurvivable.";
  // Speed and reload have one text each, whatever hasCash says.
  std::string speed =
      "Added maneuverability never hurts, upgrade your\nspeed to travels distances faster.";
  std::string reload =
      "Your ship is a sitting duck while its relaoding.\nUpgrade your reloading system to "
      "reduce\nreloading time.";

  // Kind 0 is damage, 1 armor, 2 speed and 3 reload. Another kind still stores the callback and
  // opens the panel.
  void Show(int kind, bool hasCash, std::function<void(bool)> callback);
  void OnOKPressed();
  void OnNoPressed();
  void Hide();

  static void register_methods(engine::MethodTable<UpgradeSuggestionPopupHandler>& m) {
    m.add("OnOKPressed", &UpgradeSuggestionPopupHandler::OnOKPressed);
    m.add("OnNoPressed", &UpgradeSuggestionPopupHandler::OnNoPressed);
    m.add("Hide", &UpgradeSuggestionPopupHandler::Hide);
  }

 private:
  // Shared end of both buttons: reports the choice, then hides the panel.
  void answer(bool yes);
};
