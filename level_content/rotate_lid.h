// A lid that swings open (its pivot to yaw `angle`) while the hero stands by
// it, and closes again when he leaves.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class rotate_lid : public engine::Behaviour<rotate_lid> {
 public:
  engine::Ref<engine::GameObject> pivot;
  float angle = 90;
  float time_ = 1;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 private:
  void turnTo(float yaw);
};
