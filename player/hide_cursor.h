// Applies its cursor flags every frame; its key flips both.
#pragma once

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

class HideCursor : public engine::Behaviour<HideCursor> {
 public:
  bool showCursor = true;
  bool lockCursor = false;
  engine::KeyCode toggleKey = engine::KeyCode::Escape;

  void update() override;
};
