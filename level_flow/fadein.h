// Runs a colour tween between its first two colours on every enable; its
// steps change nothing on screen.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Fadein : public engine::Behaviour<Fadein> {
 public:
  std::vector<engine::Color> colors;
  float time = 5;
  void on_enable() override;
};
