// A customer waiting with a trolley: once the goods are on the counter he
// wheels it to "customerPos", where a collider of the scene opens.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class MoveCustomerOutFromStore : public engine::Behaviour<MoveCustomerOutFromStore> {
 public:
  static constexpr float kArrived = 1;
  // Set by the counter; every customer that starts clears it.
  static inline bool isAllowToGetOut = false;

  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> target, targetCollider;

  void start() override;
  void update() override;
  void GetOutFromStore();
  void PlayWalkAnim() {}
};
