// The stars over a dead guard, turned to face the main camera at the end of
// every frame. A camera that appears after the stars start is not looked for.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class DeathStarLookAtCam : public engine::Behaviour<DeathStarLookAtCam> {
 public:
  engine::Ref<engine::GameObject> cam;

  void start() override;

 private:
  engine::Routine faceCamera();
};
