// A trigger volume beside a girl: the hero who steps in is taken off his
// controls, turned and walked to `dest`, faces her there and bends down to
// pick her up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace engine

class LeadMeToRightDestination : public engine::Behaviour<LeadMeToRightDestination> {
 public:
  static constexpr float kWalkPace = 2.69f;  // "Translate" while he is walked
  static constexpr float kStandPace = 0.2f;  // "Translate" once he is there
  static constexpr float kArrived = 0.2f;    // remaining path, in metres
  static constexpr float kBendAfter = 0.2f;

  engine::Ref<engine::GameObject> Girl, dest, Player;
  bool true_false = false;  // the hero is being walked
  engine::Ref<engine::NavMeshAgent> Agent;
  engine::Ref<engine::Animator> PlayerAnim;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  // Eases the hero's rotation toward `lookAt`'s for about a second.
  engine::Routine turn(engine::GameObject* lookAt, float time);

 private:
  engine::Routine stop();
};
