// Fades its renderer's material from one alpha to another and switches the
// fade off once it lands; `Fade(true)` runs it again from the start.
#pragma once

#include "engine/scene/component.h"

class Fading : public engine::Behaviour<Fading> {
 public:
  float StartAlpha = 1;
  float EndAlpha = 0;
  float FadingSpeed = 1;
  float Timer = 0;
  bool FadingOn = true;

  static void register_methods(engine::MethodTable<Fading>& m) { m.add("Fade", &Fading::Fade); }
  void Fade(bool fade) { FadingOn = fade; }
  void late_update() override;
};
