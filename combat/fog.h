// Particle fog that greys out and dies near the camera: each frame the
// first 1000 live particles nearer than the fade distance are darkened in
// proportion to their distance, and a particle that reaches black dies.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Fog : public engine::Behaviour<Fog> {
 public:
  static constexpr int kMaxParticles = 1000;
  engine::Ref<engine::GameObject> relativeCamera;
  float startFadeDistance = 5;

  void update() override;
};
