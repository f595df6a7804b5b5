// Click to move: a left press sends the object's navigation agent to the
// point under the pointer (within 300 units of the main camera) and logs it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class NavMeshAgent;
}

class MyNPCScript : public engine::Behaviour<MyNPCScript> {
 public:
  static constexpr float kReach = 300;
  engine::Ref<engine::NavMeshAgent> agent;

  void start() override;
  void update() override;
};
