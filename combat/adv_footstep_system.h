// Footsteps for a character: it measures the character's speed, decides
// when a step, a jump or a landing sounds, finds what the foot stands on (a
// terrain layer or the main texture of the object below) and plays a clip of
// the matching group on the next free source of its object and children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/foot_step_sound_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
struct RaycastHit;
}  // namespace engine

struct TextureGroup {
  std::string name;
  std::vector<engine::TextureRef> textures;
  std::vector<engine::ClipRef> moveClips, jumpClips, landingClips;
};

struct StrideToSound {
  std::string name;
  float strideLength = 0;
  float maxStrideSpeed = 0;
  std::vector<TextureGroup> textureGroups;
};

class AdvFootstepSystem : public engine::Behaviour<AdvFootstepSystem> {
 public:
  enum class ChoiceType { Predominant = 0, Probable = 1 };
  static constexpr int kStep = 0, kJump = 1, kLanding = -1;

  std::vector<StrideToSound> mapStrideToTextureGroups;  // in order of rising maxStrideSpeed
  ChoiceType choiceType = ChoiceType::Predominant;
  float maxCheckLength = 1.2f;
  float minVelocity = 0.01f;
  std::vector<engine::ClipRef> defaultMoveClips;
  engine::ClipRef defaultJumpClip, defaultLandClip;  // kept, never played
  bool singleFoot = false;
  bool nonConsecutive = false;
  float volumeVariance = 0;
  bool fasterIsLouder = false;
  float initialSilence = 1;
  engine::Vec3 footLastPos;
  engine::Vec3 playerLastPos;
  float curVelocity = 0;
  // Made at start for each copy of the component.
  std::shared_ptr<FootStepSoundController> footController;
  engine::Ref<engine::CharacterController> charController;
  bool wasGrounded = false;
  float maxVelocityGiven = 1;
  bool warned = false;

  void start() override;
  void update() override;

  bool CheckFoot(FootStepSoundController& player, int mode);
  bool PlayStepSound(FootStepSoundController& player, int stride, int group, int mode);
  bool PickAndPlay(const std::vector<engine::ClipRef>& clips, FootStepSoundController& player);

  // The stride entry for the current speed (the last one when none brackets it); -1 when the
  // list is empty.
  int StrideIndex() const;
  // The ground's texture name under the foot; empty when it has none.
  std::string GroundTextureName(const engine::RaycastHit& hit);

 private:
  bool GroundHit(engine::RaycastHit& hit) const;
};
