// Keeps the offset from the camera it had when it started.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Sun : public engine::Behaviour<Sun> {
 public:
  engine::Ref<engine::GameObject> relativeCamera;
  engine::Vec3 initialOffset;

  void start() override;
  void update() override;
};
