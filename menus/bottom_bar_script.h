// The main menu's bottom bar with the Play button.
#pragma once

#include "engine/scene/component.h"

class BottomBarScript : public engine::Behaviour<BottomBarScript> {
 public:
  void start() override;
  // Play: an interstitial when one is ready, then the menu's Play road.
  void onPlay();

  static void register_methods(engine::MethodTable<BottomBarScript>& m) {
    m.add("onPlay", &BottomBarScript::onPlay);
  }
};
