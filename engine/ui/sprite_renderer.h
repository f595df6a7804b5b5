// A flat sprite drawn in the scene; a renderer, so it can be switched off
// like any other.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer, Renderer> {
 public:
  std::string sprite;
  Color color = Color::white();
  bool flip_x = false;
  bool flip_y = false;
};

}  // namespace engine
