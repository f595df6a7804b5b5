// On a pipe's first child: where the hero hangs relative to the pipe, and
// the volume that offers the climb-down button once the climb tutorial is done.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class EnableClimbDown : public engine::Behaviour<EnableClimbDown> {
 public:
  float X_offset = 0, Y_offset = 0, Z_offset = 0;
  engine::Ref<engine::GameObject> climbDown;

  void on_trigger_enter(engine::Collider& other) override;
};
