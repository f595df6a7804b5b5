// A groan after a first wait of 1.1 to 5.5 s, then again every clip length
// plus 1 to 5 s, for the life of its object.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class ZombiesSoundChange : public engine::Behaviour<ZombiesSoundChange> {
 public:
  engine::Ref<engine::AudioSource> source;

  void start() override;

 private:
  engine::Routine groan(float delay);
};
