// The hero's partner on some escape levels: walks after the object tagged
// "PlayerTank" (on the hero) by navigation agent and, when the hero's escape
// trigger calls reachSafeArea, heads for the safe area and wins the level.
// The builder sets isEscapeLevel and enables the component at mission start.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class Civilian : public engine::Behaviour<Civilian> {
 public:
  engine::Ref<engine::NavMeshAgent> self;  // own agent when unset
  bool isEscapeLevel = false;
  engine::Ref<engine::GameObject> cam;  // the death scene's camera
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> tempTarget;
  engine::Ref<engine::Animator> anim;  // own animator when unset
  engine::Ref<engine::GameObject> safeArea;
  bool checkPointReached = false;
  bool firsttime = true;  // not used
  bool killed = true;     // true while she is alive
  bool ismovingPartnerLevel = false;
  bool isKeyLevel = false;  // not used
  int die_count = 0;

  void reachSafeArea();
  // A routine no component starts: the wife's fall once Constants::family_die
  // has been raised often enough.
  engine::Routine family_death();
  void playWalkSound() {}
  void playSwordClashSound() {}

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<Civilian>& m);

 private:
  engine::Routine begin();
};
