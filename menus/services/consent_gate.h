// The player's consent, saved as "first" = 1 by the consent panel. Until it
// is given no advert is shown and no request leaves for an outside server;
// the mobile-services runtime itself may start earlier, since it is what
// shows the consent dialogs.
#pragma once

class ConsentGate {
 public:
  static constexpr const char* kKey = "first";

  static bool given();
  static void give();
  // Shows an interstitial when consent is given and one is ready; answers
  // whether one was shown.
  static bool showInterstitialIfReady();
};
