// The blink cycle of a laser fence, in seconds; the builder copies a level's
// timings onto each laser it places, the blinking is built on this class.
#pragma once

#include "engine/scene/component.h"

class DoneLaserBlinking : public engine::Behaviour<DoneLaserBlinking> {
 public:
  float onTime = 0;
  float offTime = 0;
};
