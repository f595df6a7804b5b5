// The typed title: its own 3D text types itself out one character every
// 0.03 s; 2 s after the last one the boat scene takes over from the prison
// scene with its sound.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class TextMesh;
}  // namespace engine

class LetterByLetterPrinting : public engine::Behaviour<LetterByLetterPrinting> {
 public:
  static constexpr float kLetterTime = 0.03f;
  static constexpr float kHold = 2;

  engine::Ref<engine::GameObject> boatScene, prisoneScene, SoundToActive;
  std::string str;
  engine::Ref<engine::AudioSource> presssound, resumesound;
  engine::Ref<engine::TextMesh> textmesh;

  void start() override;

 private:
  engine::Routine typeText(std::string text);
};
