// Eases towards a target's position and rotation: `FancyFollow` each frame
// by frame time over its times, `CameraSmoothPos` each physics step by its
// speed.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class FancyFollow : public engine::Behaviour<FancyFollow> {
 public:
  engine::Ref<engine::GameObject> target;
  float positionTime = 1;
  float rotationTime = 1;

  void update() override;
};

class CameraSmoothPos : public engine::Behaviour<CameraSmoothPos> {
 public:
  engine::Ref<engine::GameObject> Target;
  float speed = 0;

  void fixed_update() override;
};
