// One dragon of the hunt. A ground dragon idles and wanders over the
// navigation mesh, attacks once when it comes near the gunner and, once hit or
// alerted, charges, flees to a fixed point (a runner) or takes off (a
// ground-to-air dragon). A flying dragon swoops when the scene controller gives
// it the turn; its flight animation reports the swoop's phases back by name
// (DiveStart, StartAttack, DiveEnd, FallingHitGround). The scene's hit
// reporting calls GotHit and PlayDeathAnim. Once dead, every call does nothing.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace engine
class DragonsSceneBehaviour;

class DragonController : public engine::Behaviour<DragonController> {
 public:
  engine::Ref<engine::Animator> anim;  // the model's animator
  bool isFireBreather = true;
  engine::Vec3 flightPos;  // local position reached on take-off
  bool isGrounded = false;
  bool isAttacking = false;
  bool canHit = false;
  bool isDead = false;
  bool isHit = false;
  bool isFirring = false;
  float walkThreshold = 10;
  float groundDistanceFromPlayerLim = 30;
  float delayAfterAttack = 5;
  engine::Vec3 lastPos;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::ParticleSystem> fire;
  bool isRunner = false;
  bool isRunningAway = false;
  engine::Ref<engine::GameObject> runAwayPos;
  bool isGroundToAir = false;
  float groundToAirTransitionDelay = 0;
  bool isAlert = false;
  engine::Ref<DragonsSceneBehaviour> mainController;
  bool isBackInAir = true;
  float startMoveDelay = 0;

  // --- called by name from the scene and the dragon's animations ---------------
  void GotHit();
  void DiveStart();
  void DiveEnd();
  void StartAttack();
  void PlayDeathAnim();
  void FallingHitGround();
  void AlertDragon(DragonController* source);
  void PlayerHit();
  void WaitAfterAttack();

  // --- called by the scene controller ---------------------------------------------
  void GotAlerted();

  void awake() override;
  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<DragonController>& m);

 private:
  engine::Routine idle();
  engine::Routine randomMoveGround();
  engine::Routine dragonBreath(float duration, float delay);
  engine::Routine attackHitAfterDelay(float delay);
  engine::Routine AttackAfterDelay();
  engine::Routine GroundAttackAfterDelay(float delay);
  engine::Routine RestartMovingAfterDelay(float delay, engine::NavMeshAgent* agent);
  engine::Routine groundToAirTransition();

  void GroundAttack();
  void react(bool shot);
  void airReaction();
  void slowMotion(float delay, float length);
  void trigger(const char* name);
  void sound(const char* name);
  void stopFire();
  void setOwnAnimator(bool on);
  engine::NavMeshAgent* agent() const;
  engine::Vec3 playerPosition() const;
  float distanceToPlayer() const;
};
