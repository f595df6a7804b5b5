// Tries sky and sea colour sets: each click moves to the next of six shades
// (the choice is kept for the whole run), tints the sky's "_Tint" and the
// ocean's "_TopColor" and shows the shade's name.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class TempEnvColor : public engine::Behaviour<TempEnvColor> {
 public:
  static int curr;
  static void reset_statics() { curr = 1; }

  engine::MaterialRef matSkybox, matOcean;
  engine::Ref<engine::Text> dispName;
  float div = 255;
  int totalShades = 6;

  void start() override;
  // The click handler the scene binds to its button.
  void OnClick();

 private:
  void apply();
};
