// The key button's pulse: a slow endless pulse from the start, and six quick
// pulses when the key-blink trigger asks for attention. The blink takes the
// button's scale over from the slow pulse while it runs (both would scale
// it, and the slow one would hide the blink), then the slow pulse goes on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class KeyBlinking : public engine::Behaviour<KeyBlinking> {
 public:
  float X = 1, Y = 1, Z = 1;
  int id = 0;
  float TimeToCompleteTween = 1;
  float startDelay = 0;
  engine::Ease easytype = engine::Ease::Linear;

  void start() override;
  void makeItBlink();

  static void register_methods(engine::MethodTable<KeyBlinking>& m) {
    m.add("makeItBlink", &KeyBlinking::makeItBlink);
  }

 private:
  void pulse(float delay);
  engine::Vec3 rest_{1, 1, 1};
};
