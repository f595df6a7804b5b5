// The rotating player of a character's footstep sources: each step goes to
// the next source that is free, so a long clip does not cut the one before.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Transform;
class GameObject;
}  // namespace engine

class FootStepSoundController {
 public:
  FootStepSoundController(engine::GameObject& character, std::vector<engine::AudioSource*> sources);

  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Vec3 lastPos;
  int lastClipIndex = -1;
  int whichAudio = 0;
  engine::Ref<engine::GameObject> trans;
  bool footGrounded = false;
  float originalVolume = 1;

  // True when a free source played the clip; false (nothing changed) when all were busy.
  bool Step(const engine::ClipRef& clip, float volume);
  bool hasSources() const { return !audioSources.empty(); }
};
