// The metal detector on the way out of its level: the hero walking through
// sets it off once; the light turns red and pulses, and every guard comes.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

class MetalDector : public engine::Behaviour<MetalDector> {
 public:
  engine::Ref<engine::Light> directionalLight;
  engine::Ref<engine::AudioSource> metalDetectorSFX;
  int level = 0;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
};
