// An inmate in its cell: one of two idle poses, and its cell door held fast.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class Inmates : public engine::Behaviour<Inmates> {
 public:
  engine::Ref<engine::GameObject> door;  // the cell door, with a rigid body
  engine::Ref<engine::Animator> anim;    // own animator when unset
  int x = 0;                             // the pose, 1 or 2

  void setAnimation();
  void lockDoor();

  void start() override;
};
