// Faces its target each frame while `startLookAt` is set.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraLookAt : public engine::Behaviour<CameraLookAt> {
 public:
  engine::Ref<engine::GameObject> target;
  bool startLookAt = false;

  void LookAt();
  void update() override;
};
