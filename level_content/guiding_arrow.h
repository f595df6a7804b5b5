// The riot levels' arrow: it points along the way to the computer room, then
// to the first way-point, then to the locked door, and once that is open to
// the way out. It hides when its hero has no health left.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

class GuidingArrow : public engine::Behaviour<GuidingArrow> {
 public:
  engine::Ref<engine::GameObject> ComputerRoom, initalObj, LockedDoorPosition, targetObj;
  // Where the way starts; its object carries the hero's health.
  engine::Ref<engine::NavMeshAgent> agent;

  void update() override;
  void hideKey();

  static void register_methods(engine::MethodTable<GuidingArrow>& m) {
    m.add("hideKey", &GuidingArrow::hideKey);
  }
};
