// The bullet's wall sensor: a trigger child that hides the bullet's body the
// moment it reaches a wall, before the solid contact sends it back.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class BulletCheck : public engine::Behaviour<BulletCheck> {
 public:
  engine::Ref<engine::GameObject> body;  // the bullet body object

  void on_trigger_enter(engine::Collider& other) override;
};
