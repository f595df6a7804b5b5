// The wave's unlock dialog; its continue button slides it off to the left.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class LevelUnlock : public engine::Behaviour<LevelUnlock> {
 public:
  engine::Ref<engine::GameObject> unlockDialog;

  void onContinuedPressed();

  static void register_methods(engine::MethodTable<LevelUnlock>& m) {
    m.add("onContinuedPressed", &LevelUnlock::onContinuedPressed);
  }
};
