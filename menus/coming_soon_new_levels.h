// The "coming soon" message: shown by its button, gone again 3 s later.
#pragma once

#include "engine/scene/component.h"

class ComingSoonNewLevels : public engine::Behaviour<ComingSoonNewLevels> {
 public:
  static constexpr float kShownSeconds = 3;

  void ShowComingSoonMsg();
  void HideComingSoonMsg();

  static void register_methods(engine::MethodTable<ComingSoonNewLevels>& m) {
    m.add("ShowComingSoonMsg", &ComingSoonNewLevels::ShowComingSoonMsg);
    m.add("HideComingSoonMsg", &ComingSoonNewLevels::HideComingSoonMsg);
  }
};
