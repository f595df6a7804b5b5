// A companion that walks after the hero: from the start (is_follow_player)
// or once he touches its trigger (CollideAndFollow). It stops within 0.8 m of
// him, never pushes him (their colliders ignore each other) and coughs in
// smoke. Scenes place and enable companions themselves.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class follow_player : public engine::Behaviour<follow_player> {
 public:
  engine::Ref<engine::NavMeshAgent> agent;  // own agent when unset
  bool is_follow_player = false;
  bool CollideAndFollow = false;
  engine::Ref<engine::Animator> animator;  // own, taken at start
  engine::Ref<engine::GameObject> target;

  // Closer than this the companion stands; farther it walks at kSpeed.
  static constexpr float kStandWithin = 0.8f;
  static constexpr float kSpeed = 2;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  engine::Routine begin();
  engine::Routine cough();
};
