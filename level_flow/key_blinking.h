// The key button's pulse: a slow endless pulse from the start, and six quick
// pulses when the key-blink trigger asks for attention.
#pragma once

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
};
