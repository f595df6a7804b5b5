// A colour pulse on a menu button. Its tween's step does nothing, so the
// button looks the same; kept because the menu scene carries it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class ButtonAnimaton : public engine::Behaviour<ButtonAnimaton> {
 public:
  float time = 1;
  std::vector<engine::Color> colors;

  void start() override;
  void forLight() {}

  static void register_methods(engine::MethodTable<ButtonAnimaton>& m) {
    m.add("forLight", &ButtonAnimaton::forLight);
  }
};
