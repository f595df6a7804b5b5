// A glowing screen image: its alpha follows a sine of a phase that advances
// with frame time, the speed and the time scale (so the scale counts twice).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

class UGUISpriteGlowAnimation : public engine::Behaviour<UGUISpriteGlowAnimation> {
 public:
  engine::Ref<engine::Image> _image;
  float Animationtime = 2;
  bool is_initialized = false;
  float summation = 0;

  void start() override;
  void update() override;
};
