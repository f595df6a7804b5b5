// The trigger volume at the foot or the top of a ladder or pipe: it shows the
// climb button while the hero stands in it, and lets go of a climb that comes
// down into it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Controller3DExample;

class EnableClimbButton : public engine::Behaviour<EnableClimbButton> {
 public:
  engine::Ref<engine::GameObject> HudButton;  // the climb (or ladder) button
  engine::Ref<engine::GameObject> climbDown;  // the climb-down button
  bool is_Ladder = false;
  bool is_onLadderTop = false;
  engine::Ref<Controller3DExample> controller3D;  // not read

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
