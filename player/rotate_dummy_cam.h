// Spins a camera half a degree a frame about its own up axis.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class RotateDummyCam : public engine::Behaviour<RotateDummyCam> {
 public:
  engine::Ref<engine::GameObject> cam;

  void update() override;
};
