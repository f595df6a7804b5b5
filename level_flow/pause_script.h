// The pause menu's buttons of an earlier layout; they are bound in the scene
// and do nothing.
#pragma once

#include "engine/scene/component.h"

class PauseScript : public engine::Behaviour<PauseScript> {
 public:
  void OnHome() {}
  void OnStore() {}
  void OnContinue() {}

  static void register_methods(engine::MethodTable<PauseScript>& m) {
    m.add("OnHome", &PauseScript::OnHome);
    m.add("OnStore", &PauseScript::OnStore);
    m.add("OnContinue", &PauseScript::OnContinue);
  }
};
