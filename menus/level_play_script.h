// A scene button that starts the selected level at once.
#pragma once

#include "engine/scene/component.h"

class LevelPlayScript : public engine::Behaviour<LevelPlayScript> {
 public:
  void OnLevelPlay();

  static void register_methods(engine::MethodTable<LevelPlayScript>& m) {
    m.add("OnLevelPlay", &LevelPlayScript::OnLevelPlay);
  }
};
