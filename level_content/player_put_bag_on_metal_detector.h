// The security belt: at its stage of the goal counter the hero puts his bag
// down, a copy of it rides the belt to the far end in 25 s, and 1.5 s later
// every guard is after him. Once per scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class PlayerPutBagOnMetalDetector : public engine::Behaviour<PlayerPutBagOnMetalDetector> {
 public:
  static constexpr float kRide = 25, kAlertAfter = 1.5f;

  int hintTarget = 0;
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::GameObject> playerBag;
  engine::Ref<engine::GameObject> rideBag;  // template of the bag on the belt
  engine::Ref<engine::GameObject> bagInstansiatePos, targetPos;
  std::vector<int> levelNums;
  engine::Ref<engine::GameObject> HolyEffect;

  void start() override;
  void update() override;
  void PlayerPutBagAndAlert();
  void ALertGuards();

  static void register_methods(engine::MethodTable<PlayerPutBagOnMetalDetector>& m) {
    m.add("ALertGuards", &PlayerPutBagOnMetalDetector::ALertGuards);
  }
};
