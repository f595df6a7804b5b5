// An earlier, simpler guard brain that scenes attach instead of AIController:
// the same field names and the same chase-and-attack idea, but it thinks every
// frame, takes no tuning from a kind record, and has no freezing, running
// away, alarms, heat meter or sight ray. Its attack kinds are punch, stick
// (the guard's gun), taser and random. Animation events and scene bindings
// call its public methods.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine
class EnemyGunFire;
class EnemyPetrol;
class EnemyShooting;

class tutorialAI : public engine::Behaviour<tutorialAI> {
 public:
  enum class animationType { punch = 0, stick = 1, taser = 2, random = 3 };

  float ActivateAfter = 0;  // seconds after creation before the brain acts
  float RaycastSightDistance = 60;
  // Near the hero but out of reach, the level is failed.
  bool OnPlayerDetectedLevelFail = false;
  engine::Ref<engine::GameObject> KillPosition, TVposition;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Vec3 defaultLocation, prevLocation;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::GameObject> player;  // current target
  float AttackThreshold = 2;
  float runThreshold = 4;
  bool is_prisoner = false, have_gifts = false, have_key = false, have_card = false,
       have_Gun = false, Droping_Uniform = false;  // not read by this brain
  float movementThreshold = 1;                     // not used
  bool hudOverride = false;
  bool isDead = false;
  std::string Target_Tag;
  std::string PrimaryTarget_Tag;
  bool isEnabled = false;
  animationType type = animationType::punch;
  bool SmartEnemy = false;
  float SneakThreshHold = 0;
  bool isNeedToChase = false;
  std::vector<engine::Ref<engine::GameObject>> RayCastPositions;
  bool casual_mode = false, casual_mode_initiated = false;
  bool isAlert = false;
  float DistanceFromPlayer = 100;
  engine::Ref<EnemyPetrol> enemyPetrolController;
  engine::Ref<EnemyShooting> enemy_shoot;
  engine::Ref<EnemyGunFire> enemy_gun_fire;
  float bullet_damage = 0;
  float shambleSpeed = 0;
  float timer = 0;
  int rayCastInterval = 0, rayCastInterval2 = 0;
  engine::Ref<engine::GameObject> lineofsight;
  float minimumDistance = 0, maximumDistance = 14.5f;
  float minimumDistanceScale = 0.005f, maximumDistanceScale = 1;
  bool isDadge = true;
  int interval = 0;
  bool isAttacking = false;
  int attackID = 0;

  // --- animation events and scene bindings ------------------------------------
  void OnAttackStart() { isAttacking = true; }
  void OnAttackEnd() { isAttacking = false; }
  void UpdateAttackStateMachine() {}
  void animFireEvent();
  void PlayerIsNear();
  void AttractEnemy() { isAlert = true; }
  void MovetoTVposition();
  void casual_mode_off() { casual_mode = false; }
  bool is_casual_mode() const { return casual_mode; }
  void stopRandomAttack() {}  // the running attack routine does not look at it
  void FindAndRaycastToPlayerSide();
  void RayCastToAllSide();
  engine::Routine InSight();

  // One pass of the attack routine and one chase step (the routines and the
  // frame call them; tests may too).
  void attackPass();
  void chaseStep();

  void start() override;
  void update() override;
  void fixed_update() override;

  static void register_methods(engine::MethodTable<tutorialAI>& m);

 private:
  engine::Routine begin();
  engine::Routine attackLoop();
  engine::Routine PlayDodge();
  void chooseTarget();
  void casualStep();
  void turnToward(engine::Vec3 at);
  void stopAttack();
  void UpdateScale(float distance);
  bool castSight(engine::Vec3 direction, float& hitDistance, bool& hitHero);

  bool catchPending_ = false;  // at most one InSight waits at a time
};
