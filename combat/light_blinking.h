// A light that fades down and up between 0 and 2 in steps of 0.4 every
// 0.1 s, holding 0.3 s at the top, after a random first delay.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
}

class LightBlinking : public engine::Behaviour<LightBlinking> {
 public:
  engine::Ref<engine::Light> light;
  bool FLAG = true;  // the light is fading

  static void register_methods(engine::MethodTable<LightBlinking>& m);
  void start() override;
  void Delay();
  engine::Routine Blink();
};
