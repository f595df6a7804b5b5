// Keeps its object unrotated in the world every frame, whatever its parent does.
#pragma once

#include "engine/scene/component.h"

class pointToCamera : public engine::Behaviour<pointToCamera> {
 public:
  void update() override;
};
