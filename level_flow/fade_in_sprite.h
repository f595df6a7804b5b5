// Counts an alpha up to 1 with frame time; nothing reads it.
#pragma once

#include "engine/scene/component.h"

class FadeInSprite : public engine::Behaviour<FadeInSprite> {
 public:
  float alpha = 0;
  void update() override;
};

// An empty component the scenes still carry.
class BaseTween : public engine::Behaviour<BaseTween> {};
