// A screen text label.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Text : public Behaviour<Text> {
 public:
  std::string text;
  Color color = Color::white();
  int font_size = 14;
};

}  // namespace engine
