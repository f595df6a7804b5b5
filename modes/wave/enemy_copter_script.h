// The wave mode's helicopter, so far the part the waypoint mover needs: told
// to start firing when its flight in ends, it circles its target for good,
// `moveSpeed` degrees a second about the vertical line through the target.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "modes/wave/enemy_do.h"

namespace engine {
class GameObject;
}

class EnemyCopterScript : public engine::Behaviour<EnemyCopterScript> {
 public:
  EnemyDO myData;
  // What it circles; empty: it hovers where it is.
  engine::Ref<engine::GameObject> target;

  void OnStartingFire();

  static void register_methods(engine::MethodTable<EnemyCopterScript>& m) {
    m.add("OnStartingFire", &EnemyCopterScript::OnStartingFire);
    m.add("rotateAroundPlayer", &EnemyCopterScript::rotateAroundPlayer);
  }

 private:
  engine::Routine rotateAroundPlayer();
};
