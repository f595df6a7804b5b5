// A guard who walks to his post when the scene starts and stands idle once
// he is within 1 unit of it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class Level2GuardsAlerts : public engine::Behaviour<Level2GuardsAlerts> {
 public:
  engine::Ref<engine::NavMeshAgent> enemyAgent;
  engine::Ref<engine::Animator> enemyAnimator;
  engine::Ref<engine::GameObject> taget;
  bool allowToMove = false;

  void start() override;
  void update() override;
  void AllowToMove();

  static void register_methods(engine::MethodTable<Level2GuardsAlerts>& m) {
    m.add("AllowToMove", &Level2GuardsAlerts::AllowToMove);
  }
};
