// A damage multiplier for the body part nearest to where a hit landed: a
// table of humanoid bones, each with its multiplier, looked up on the hit
// object's skeleton. Nothing in the game calls it yet; a scene may add it to
// a figure and ask it.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

class BodyPartHitPointDetect : public engine::Behaviour<BodyPartHitPointDetect> {
 public:
  // Bones farther than this from the hit never count.
  static constexpr float kFarthest = 100;

  struct BodyPartMultiplier {
    engine::Animator::HumanBone m_BodyPartHitPoint = engine::Animator::HumanBone::Hips;
    float m_BodyPartHitMultiplier = 1;
    engine::Animator::HumanBone BodyPartHitPoint() const { return m_BodyPartHitPoint; }
    float BodyPartHitMultiplier() const { return m_BodyPartHitMultiplier; }
  };
  std::vector<BodyPartMultiplier> m_BodyPartMultiplier;

  // The multiplier of the listed bone nearest to `hitPosition` on `hitObject`'s
  // skeleton (the first listed wins a tie); 1 without a listed bone closer
  // than kFarthest, or without an animator on the hit object.
  float GetDamageMultiplierToClosestBodyPart(engine::Vec3 hitPosition,
                                             const engine::GameObject* hitObject) const;
};
