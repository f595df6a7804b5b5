// Holds its two feet's sources; it waits a frame and changes nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class FootStepVolRandomize : public engine::Behaviour<FootStepVolRandomize> {
 public:
  engine::Ref<engine::AudioSource> rightFoot, leftFoot;

  void start() override;

 private:
  engine::Routine settle();
};
