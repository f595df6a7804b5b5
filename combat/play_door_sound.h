// Door knocks: bumping into a door plays its sound, unless a door sound is
// already playing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class PlayDoorSound : public engine::Behaviour<PlayDoorSound> {
 public:
  engine::Ref<engine::AudioSource> steelDoor;
  engine::Ref<engine::AudioSource> doorSound;

  void on_collision_enter(const engine::Collision& c) override;
};
