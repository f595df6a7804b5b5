// A pooled fire jet: it flies forward, shrinking from full size to nothing in
// recycleTime, then goes back to its pool. Its texture is one of fireTextures.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class FireEffectParticleScript : public engine::Behaviour<FireEffectParticleScript> {
 public:
  float recycleTime = 0;
  float movementSpeed = 0;
  engine::MaterialRef currentMaterial;
  std::vector<engine::TextureRef> fireTextures;

  // A matId outside fireTextures keeps the texture it has (and says so).
  void fire(engine::Vec3 euler, int matId);
  void OnScaleComplete();

  static void register_methods(engine::MethodTable<FireEffectParticleScript>& m) {
    m.add("OnScaleComplete", &FireEffectParticleScript::OnScaleComplete);
  }

 private:
  engine::Routine move();
};
