// The bottom of a ladder descent: the dummy's "CubetoCollide" arriving here
// ends the climb of `lvl2ColObject`'s ladder.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class ColliderChecker : public engine::Behaviour<ColliderChecker> {
 public:
  engine::Ref<engine::GameObject> lvl2ColObject;

  void on_trigger_enter(engine::Collider& other) override;
};
