// A mummy's material switch.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

class ChangeMummyTexture : public engine::Behaviour<ChangeMummyTexture> {
 public:
  // Has to be assigned from outside, since awake does not look one up on the object.
  engine::Ref<engine::SkinnedMeshRenderer> skinMeshRender;
  // Either may stay unset: its switch then leaves the current material in place.
  engine::MaterialRef mummyMaterial, mummyBlackMaterial;

  void SetMummyBlackTexture();
  void ResetMummyTexture();
  void awake() override;
};
