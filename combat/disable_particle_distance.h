// Runs its particle system only while the camera is nearer than `distance`:
// started once on coming near, stopped from `distance` on.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class DisableParticleDistance : public engine::Behaviour<DisableParticleDistance> {
 public:
  engine::Ref<engine::GameObject> relativeCamera;  // the "MainCamera" object when unset
  float distance = 0;
  bool play = false;

  void update() override;
};
