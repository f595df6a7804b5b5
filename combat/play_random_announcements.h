// A loudspeaker: plays one announcement after another, chosen at random, with
// a pause of 0.3 to 1.5 s between them, for the life of its object.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class PlayRandomAnnouncements : public engine::Behaviour<PlayRandomAnnouncements> {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::ClipRef> announcements;

  // A chosen clip on the loudspeaker, played; nothing with an empty list.
  void PlayAnnouncements();
  void start() override;

 private:
  engine::Routine announce();
};
