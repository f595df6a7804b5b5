// A guard's dodge: its animation events switch the guard's colliders off
// while it steps aside.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
}

class EnemyController : public engine::Behaviour<EnemyController> {
 public:
  bool isInsideDodgeArea = false;                    // written by the chase step
  std::vector<engine::Ref<engine::Renderer>> skins;  // not used
  engine::Ref<engine::Renderer> skin;                // not used

  void DodgingStart();
  void DodgingEnd();
  engine::Routine DodgeHandling();

  static void register_methods(engine::MethodTable<EnemyController>& m);
};
