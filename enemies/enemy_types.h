// The entry of a haunted level's skeleton, vampire or mummy: after a short
// random wait it plays its entry (climbing out of the ground, walking in as
// bats that become the vampire, shambling) and walks to its target. A
// collider tagged "enemyEnter" entering its trigger removes it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class EnemyTypes : public engine::Behaviour<EnemyTypes> {
 public:
  engine::Ref<engine::GameObject> target;
  bool skeleton = false, vampire = false, mummy = false;
  engine::Ref<engine::GameObject> mySelf;
  engine::Ref<engine::Animator> myAnimator;
  engine::Ref<engine::GameObject> vampireMesh, skeletonMesh;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> bats, vampireLeftShoe, vampireRightShoe;

  void SkeletonComeOutFromGround();
  void SkeletonTarget();
  void BatsTransformToVampire();
  void MoveMummies();
  void MoveVampire();

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<EnemyTypes>& m);

 private:
  engine::Routine entry();
  void walkToTarget();
};

// Guards of the list whose kind climbs out of the ground do so at start.
class EnemiesComeOut : public engine::Behaviour<EnemiesComeOut> {
 public:
  std::vector<engine::Ref<engine::GameObject>> enemies;
  std::vector<engine::Ref<engine::GameObject>> coffin;  // not used

  void ComeOutFromCoffin() {}
  void start() override;
};

// A guard that only swings, for a cinematic: an attack every 0.5 to 2 s.
class EnemyCinematicBehaviour : public engine::Behaviour<EnemyCinematicBehaviour> {
 public:
  engine::Ref<engine::Animator> anim;

  void start() override;

 private:
  engine::Routine swing();
};
