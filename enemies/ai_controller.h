// The guard brain. It does not think every frame: once woken it runs a sight
// tick and a chase tick every 0.5 s and an attack loop at random intervals.
// The sight tick casts one ray from the eye toward the hero and raises the
// alert; the chase tick walks an alerted guard to its target over the
// navigation mesh, turns it, and on every fifth step decides whether it
// attacks, dodges or (with OnPlayerDetectedLevelFail) catches the hero.
//
// The public fields are the steering interface: builders copy the level
// definition into them, hits and hit boxes alert the guard, the HUDs stand
// all guards down at game over.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine
class EnemiesType;
class EnemyPetrol;
class EnemyShooting;
class EnemyGunFire;
class FireController;

class AIController : public engine::Behaviour<AIController> {
 public:
  // Attack kind; `club` is a further melee kind that plays the rod attack.
  enum class animationType {
    fire = 0,
    sword = 1,
    stoneAge = 2,
    Spear = 3,
    rod = 4,
    Animal = 5,
    club = 6
  };

  // Seconds the chase tick holds after the brain wakes.
  float ActivateAfter = 0;
  engine::Ref<FireController> fireController;
  // The groan emitter's source; muted while frozen.
  engine::Ref<engine::AudioSource> enemyVocal;
  bool enemyAlert = false;      // the sight tick saw the hero
  bool isAlertEnemies = false;  // not used
  engine::Ref<engine::GameObject> freezeParticle;
  float hold_pitch = 2;
  float unfreezeTime = 7;
  engine::Ref<EnemiesType> enemyType;
  float RaycastSightDistance = 1;
  // An alerted guard out of reach catches the hero and fails the level.
  bool OnPlayerDetectedLevelFail = false;
  engine::Ref<engine::GameObject> KillPosition;  // where the hero stands for a takedown
  engine::Ref<engine::GameObject> TVposition;
  bool isHumanFearingAnimal = false;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Vec3 defaultLocation;
  engine::Vec3 prevLocation;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::GameObject> player;  // current chase target
  float AttackThreshold = 2;               // reach; the kind record's value replaces it on waking
  float runThreshold = 4;                  // alert distance
  bool is_prisoner = false;
  // Items dropped at death.
  bool have_gifts = false, have_key = false, have_card = false, have_Gun = false;
  bool is_firing_enemy = false;
  bool Droping_Uniform = false;
  float movementThreshold = 1;  // not used
  // While set the chase tick does nothing (game over, death).
  bool hudOverride = false;
  bool isDead = false;
  std::string Target_Tag = "Fireman";
  std::string PrimaryTarget_Tag = "Fireman";
  // The chase tick acts only when set (set in the guard templates).
  bool isEnabled = false;
  animationType type = animationType::fire;
  bool SmartEnemy = false;
  float SneakThreshHold = 0;
  bool isNeedToChase = false;
  std::vector<engine::Ref<engine::GameObject>> RayCastPositions;  // [0] is the eye
  bool casual_mode = false;
  bool isAlert = false;  // stops the patrol for good
  float DistanceFromPlayer = 100;
  engine::Ref<EnemyPetrol> enemyPetrolController;
  bool casual_mode_initiated = false;
  engine::Ref<EnemyShooting> enemy_shoot;    // not used by this brain
  engine::Ref<EnemyGunFire> enemy_gun_fire;  // not used by this brain
  float bullet_damage = 0;
  float shambleSpeed = 0;
  // Tutorial guard: seeing the hero does not start the chase.
  bool is_tutorial = false;
  engine::ClipRef holdSound;  // the alert cry
  engine::Ref<engine::AudioSource> audio;
  bool onceplayed = false;
  bool freezeMe = false;  // frozen: both ticks skip their work
  bool is_superMoveEnemy = false;
  float oldAnimatorSpeed = 1;                  // not used
  engine::Ref<engine::GameObject> bloodSpill;  // not used by the brain
  float timer = 0;
  engine::Ref<engine::GameObject> runawayDest;
  float Acceleration = 8;
  bool lockEnemyMovement = false;
  bool is_freezeLock = false;
  bool isattackedByHuman = false;
  bool isRunningAway = false;
  bool shouldattack = false;
  bool WaitForAttack = false;
  bool alertAll = false;
  bool isAttackingEnemy = true;
  bool isCoolDownTriggered = false;
  engine::Ref<engine::GameObject> lineofsight;  // the visible sight cone
  float minimumDistance = 0, maximumDistance = 14.5f;
  float minimumDistanceScale = 0.005f, maximumDistanceScale = 1;
  bool isDadge = true;  // a dodge is available
  int interval = 0;     // chase steps taken
  bool isAttacking = false;
  int attackID = 0;

  // --- called by other components ----------------------------------------
  void freeze();    // the hero's freeze move
  void Unfreeze();  // by name after unfreezeTime
  void TurnToStatue();
  void OnAttackEnd() { isAttacking = false; }
  void StopEnemy();
  void casual_mode_off() { casual_mode = false; }
  void stopRandomAttack();  // the death sequence; isDead then idles the attack loop
  void MovetoTVposition();
  void AttractEnemy() { isAlert = true; }
  void PlayerIsNear();
  bool is_casual_mode() const { return casual_mode; }
  void Dodge();
  void stopAttack();
  // Scales the sight cone by a hit distance.
  void UpdateScale(float distance);

  // --- called by name and by animation events -------------------------------
  void startNav();
  engine::Routine InSight();
  void soundDelay();
  void lockMovement();
  void unLockMovement() { lockEnemyMovement = false; }
  void OnAttackStart() { isAttacking = true; }
  void CivilianHandsUpEvent();
  void animFireEvent() {}
  void WaterEffectEnds() {}
  void StartBloodSpill() {}
  void UpdateAttackStateMachine() {}

  // One pass of each tick (the routines call them; tests may too).
  void sightPass();
  void chaseStep();
  void resetTarget();

  void start() override;

  static void register_methods(engine::MethodTable<AIController>& m);

 private:
  engine::Routine wakeUp();
  engine::Routine sightTick();
  engine::Routine chaseTick();
  engine::Routine RandomAttack();
  engine::Routine remainingDist(engine::Ref<engine::GameObject> dest);
  engine::Routine PlayDodge();
  void runAway();
  void MoveToTv();
  void turnToward(engine::Vec3 target);
  void showCone(bool shown);
  void colourCone(float alpha);
  // The level is being played and this guard can still act on it.
  bool canCatch() const;

  bool catchPending_ = false;  // at most one InSight waits at a time
};
