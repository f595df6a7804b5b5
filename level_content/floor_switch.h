// A floor and its stand-in, swapped by the scene's bindings.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class FloorSwitch : public engine::Behaviour<FloorSwitch> {
 public:
  engine::Ref<engine::GameObject> mainFloor, dummyFloor;

  void SwitchToDummy();
  void SwitchToMain();

  static void register_methods(engine::MethodTable<FloorSwitch>& m) {
    m.add("SwitchToDummy", &FloorSwitch::SwitchToDummy);
    m.add("SwitchToMain", &FloorSwitch::SwitchToMain);
  }
};
