// Level 5's basket: the hero picks up a waste basket, puts it over the
// principal's head and the blinded principal stumbles off calling for help
// while the guards grow watchful. The camera swings to the side for the
// scene and back 5 s after it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class NavMeshAgent;
}  // namespace engine
class PrincipleBasketOnHead;

class BasketThrow : public engine::Behaviour<BasketThrow> {
 public:
  static constexpr int kLevel = 5;
  static constexpr float kArrowOverBasket = 4.89f;
  static constexpr float kArrowAway = -256;  // out of sight
  static constexpr float kWatchful = 20;     // the guards' alert distance once he is blind

  engine::Ref<engine::GameObject> GuidingArrow_, Basket, playerHand, principleTarget, hint;
  engine::Ref<engine::NavMeshAgent> principleAgent;
  engine::Ref<PrincipleBasketOnHead> principleBasket;
  engine::Ref<engine::AudioSource> trashSFX;
  int hintCount = 0;
  bool lerpCoBool = true;
  bool lockBool = true;  // never changed

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void PlayerHandStillAnim();
  void SetBasketPos();
  void ChangeBasketParent();
  void SetBasketOnPrinciple();
  void HintOn();
  void HintOff();
  void DelayRoate();
  // Sets the guide arrow's local height and shows or hides the fire stick.
  void ChangeGuidingArrow(float height, bool fireStick);
  engine::Routine RotatePlayerCam(float yaw);

  static void register_methods(engine::MethodTable<BasketThrow>& m) {
    m.add("PlayerHandStillAnim", &BasketThrow::PlayerHandStillAnim);
    m.add("SetBasketPos", &BasketThrow::SetBasketPos);
    m.add("ChangeBasketParent", &BasketThrow::ChangeBasketParent);
    m.add("SetBasketOnPrinciple", &BasketThrow::SetBasketOnPrinciple);
    m.add("HintOn", &BasketThrow::HintOn);
    m.add("HintOff", &BasketThrow::HintOff);
    m.add("DelayRoate", &BasketThrow::DelayRoate);
  }

 private:
  void basket(engine::GameObject& picked);
  void principal(engine::GameObject& him);
};
