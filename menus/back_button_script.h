// The menu's back button.
#pragma once

#include "engine/scene/component.h"

// Hands its panel to the menu at start; presses reach OnBack through the name registered here.
class BackButtonScript : public engine::Behaviour<BackButtonScript> {
 public:
  void start() override;
  void OnBack();

  static void register_methods(engine::MethodTable<BackButtonScript>& m) {
    m.add("OnBack", &BackButtonScript::OnBack);
  }
};
