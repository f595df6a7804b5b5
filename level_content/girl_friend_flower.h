// Level 9's courtship, on the hero: he picks a flower, the screen fades and
// he is inside the girls' hostel; at his girlfriend he proposes, she
// answers, and 1.5 s later the guards grow watchful.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ScreenFader;
}  // namespace engine

class GirlFriendFlower : public engine::Behaviour<GirlFriendFlower> {
 public:
  static constexpr float kFadeSeconds = 3;
  static constexpr float kWatchful = 30;  // the guards' alert distance after her answer

  engine::Ref<engine::GameObject> flowerObj, flowerPos, flowerParent, playerRePos, playerCam,
      heartParticle;
  engine::Ref<engine::Animator> playerAnim, girlFriendAnim;
  engine::Ref<engine::NavMeshAgent> playerAgent;
  engine::Ref<engine::ScreenFader> camFade;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void PickFlower();
  void FadeIn();
  void FadeOut();
  void EnterInGirlsHostel();
  void GirlFriendReaction();
  void AlertAllAi();
  void HeartParticleOn();
  void HeartParticleOff();

  static void register_methods(engine::MethodTable<GirlFriendFlower>& m) {
    m.add("PickFlower", &GirlFriendFlower::PickFlower);
    m.add("FadeIn", &GirlFriendFlower::FadeIn);
    m.add("FadeOut", &GirlFriendFlower::FadeOut);
    m.add("EnterInGirlsHostel", &GirlFriendFlower::EnterInGirlsHostel);
    m.add("GirlFriendReaction", &GirlFriendFlower::GirlFriendReaction);
    m.add("AlertAllAi", &GirlFriendFlower::AlertAllAi);
    m.add("HeartParticleOn", &GirlFriendFlower::HeartParticleOn);
    m.add("HeartParticleOff", &GirlFriendFlower::HeartParticleOff);
  }
};
