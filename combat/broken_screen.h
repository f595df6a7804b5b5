// A flickering broken screen: every broken screen draws with one shared copy
// of the first one's material, and each time one is about to be drawn the
// picture jumps sideways by a random 1 to 2 of its width.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class BrokenScreen : public engine::Behaviour<BrokenScreen> {
 public:
  // Lives for the process, as the game keeps it; put back by the run's reset.
  static inline engine::MaterialRef brokenMaterial;
  static void reset_statics() { brokenMaterial.reset(); }

  void start() override;
  void OnWillRenderObject();

  static void register_methods(engine::MethodTable<BrokenScreen>& m);
};
