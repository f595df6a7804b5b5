// The episode screen's bottom bar with the gun-shop button.
#pragma once

#include "engine/scene/component.h"

class LevelScreenBottomBarScript : public engine::Behaviour<LevelScreenBottomBarScript> {
 public:
  void start() override;
  void OnStoreButton();

  static void register_methods(engine::MethodTable<LevelScreenBottomBarScript>& m) {
    m.add("OnStoreButton", &LevelScreenBottomBarScript::OnStoreButton);
  }
};
