// The menu's hero model holds the equipped weapon (weapon n is entry n - 1).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class Controller3DExample1 : public engine::Behaviour<Controller3DExample1> {
 public:
  std::vector<engine::Ref<engine::GameObject>> weapons;

  void awake() override;
  void togglePosition() {}

  static void register_methods(engine::MethodTable<Controller3DExample1>& m) {
    m.add("togglePosition", &Controller3DExample1::togglePosition);
  }
};
