// The man who comes for the painted donkey: called by the donkey's paint, he
// walks to `t1`, waves at the hero, then walks on to `t2` and stays there.
// He is only looked for on the donkey level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class DonkeyBuyer : public engine::Behaviour<DonkeyBuyer> {
 public:
  static constexpr float kNear = 2, kThere = 0.1f;  // remaining path that counts as arrived

  engine::Ref<engine::GameObject> t1, t2, buyer;
  engine::Ref<engine::NavMeshAgent> buyerAgent;
  engine::Ref<engine::Animator> buyerAnim;
  int loopControll = 0;  // 0 to t1, 1 waving and on to t2, 2 at t2

  void start() override;
  void update() override;
  void StartBuyyer();
  void MoveTowardTarget(engine::GameObject* target);

  static void register_methods(engine::MethodTable<DonkeyBuyer>& m) {
    m.add("StartBuyyer", &DonkeyBuyer::StartBuyyer);
  }

 private:
  engine::Routine stay();
  bool arrived() const;
};
