// The volume at the top of a ladder or a wall: the hero's hand arriving
// there starts the climb-off, and the hero standing there marks the top.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class DetectClimbPlayer : public engine::Behaviour<DetectClimbPlayer> {
 public:
  engine::Ref<engine::Animator> anim;  // the hero's
  bool is_ladder = true;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
