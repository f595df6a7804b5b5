// The splash a guard makes when the water spray reaches it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class WaterChock : public engine::Behaviour<WaterChock> {
 public:
  engine::Ref<engine::AudioSource> waterChockSFX;

  // Plays the splash unless it is already playing.
  void PlayWaterSFX();
};
