// The hero puts on a guard's uniform: an animation event swaps his material's
// texture for the guard's.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class PlayerTexture : public engine::Behaviour<PlayerTexture> {
 public:
  engine::MaterialRef playerMaterial;  // the hero's material
  engine::TextureRef guardTexture;

  void GetGuardTexture();

  static void register_methods(engine::MethodTable<PlayerTexture>& m) {
    m.add("GetGuardTexture", &PlayerTexture::GetGuardTexture);
  }
};
