// Makes a text blink: its alpha follows a sine of scaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class CoolDownMessage : public engine::Behaviour<CoolDownMessage> {
 public:
  engine::Ref<engine::Text> _image;
  float Animationtime = 2;
  bool is_initialized = false;
  float summation = 0;

  void start() override;
  void update() override;
};
