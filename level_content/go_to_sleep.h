// Level 2's bed: the hero walking into it on that level lies down (placed
// at `standPosition`, facing `rotation`) and 3 s later the HUD declares the
// win. Any other level ignores him.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

class GoToSleep : public engine::Behaviour<GoToSleep> {
 public:
  engine::Ref<engine::GameObject> bed, standPosition, rotation;

  void on_trigger_enter(engine::Collider& other) override;
  void CallLevelComplete();

  static void register_methods(engine::MethodTable<GoToSleep>& m) {
    m.add("CallLevelComplete", &GoToSleep::CallLevelComplete);
  }

 private:
  engine::Routine lieDown(engine::Ref<engine::GameObject> hero);
};
