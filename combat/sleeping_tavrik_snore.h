// Half of the sleeping guards snore: after 0.5 to 1.5 s, then again each
// time the snore has ended and a further 0.5 to 1 s has passed.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class SleepingTavrikSnore : public engine::Behaviour<SleepingTavrikSnore> {
 public:
  engine::Ref<engine::AudioSource> audioSource;  // its own object's, taken at the start
  bool snoring = false;                          // this sleeper drew a snore

  void start() override;

 private:
  engine::Routine snore();
};
