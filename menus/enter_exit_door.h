// The menu's hero model walks out of the door: once the menu stops overriding
// his movement he keeps walking.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class EnterExitDoor : public engine::Behaviour<EnterExitDoor> {
 public:
  engine::Vec3 prevLocation;
  float movementThreshold = 1;
  engine::Ref<engine::Animator> Anim;
  bool overrideMovement = true;

  void update() override;
};
