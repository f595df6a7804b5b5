// On the hero: the first point of the luggage belt he touches is the one
// that counts. A bag on it goes into his hand (on his head on the levels
// listed) and every guard comes for him; bag or not, the passengers see
// their luggage go, and he takes no other.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class GetBagFromConveyerBelt : public engine::Behaviour<GetBagFromConveyerBelt> {
 public:
  static constexpr float kArrowOverHead = 4.18f;

  engine::Ref<engine::GameObject> firingJoystick;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::GameObject> bag, playerHand, luggagePos, luggageOnHeadPos;
  std::vector<int> levelsForLuggageOnHead;
  bool isLuggageOnHead = false, playerGotLuggage = false;
  engine::Ref<engine::GameObject> guidingArrow;

  void on_trigger_enter(engine::Collider& other) override;
  void AlertPassenger();

 private:
  void carry(engine::GameObject& taken);
};
