// A boat that keeps chasing its target across the water for as long as it
// lives; the target may move, so the destination is renewed every frame.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

class boatFollow : public engine::Behaviour<boatFollow> {
 public:
  engine::Ref<engine::GameObject> target;   // followed by its position
  engine::Ref<engine::NavMeshAgent> agent;  // own agent when left unset

  void start() override;
  void update() override;
};
