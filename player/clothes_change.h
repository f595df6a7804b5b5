// The hero's second outfit: from level 11 on he wears the policeman's
// clothes (the material is put on his mesh when the component starts).
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
}

class ClothesChange : public engine::Behaviour<ClothesChange> {
 public:
  engine::Ref<engine::Renderer> PLayerMesh;
  engine::MaterialRef policemanmat;

  void start() override;
};
