// A text placed in the 3D scene (level numbers on buttons, floating scores).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class TextMesh : public Behaviour<TextMesh> {
 public:
  std::string text;
  Color color = Color::white();
  int font_size = 0;  // 0: the font's own size
  float character_size = 1;
};

}  // namespace engine
