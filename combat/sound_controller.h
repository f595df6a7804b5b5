// Plays its walk sound (from the start) whenever any collider enters its trigger.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class SoundController : public engine::Behaviour<SoundController> {
 public:
  engine::Ref<engine::AudioSource> walkSound;

  void PlayWalkSound();
  void on_trigger_enter(engine::Collider& other) override;
  static void register_methods(engine::MethodTable<SoundController>& m);
};
