// The gift machine: the hero who walks into it is led to its lever, pulls
// it, gets his controls back 1.6 s later, and five frames after that the
// belt of gifts starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace engine
class ConverBeltGift;

class GiftMachine : public engine::Behaviour<GiftMachine> {
 public:
  static constexpr float kWalk = 2.69f, kStand = 0.2f;
  static constexpr float kArrived = 0.2f;
  static constexpr float kLeverDown = -70;

  engine::Ref<engine::GameObject> face, Girl, dest, lever;
  engine::Ref<ConverBeltGift> converBelt;
  bool true_false = false;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::NavMeshAgent> Agent;
  engine::Ref<engine::Animator> PlayerAnim;
  engine::Ref<engine::Collider> col;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  engine::Routine turn(engine::Ref<engine::GameObject> lookAt, float t);
  engine::Routine stop();
  engine::Routine pullLever();
  void controls(bool on);
};
