// What every wave unit shares: taken from its pool and spawned with its kind's
// record, it either comes at the player until it is close enough to fire
// (StandAndDeliver) or makes for an exit (PointAtoB); it fires at its own
// rate, takes damage, dies once and goes back to its pool. The units derive
// from it and give their own fire, recoil and death.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "modes/wave/enemy_do.h"

namespace engine {
class AudioSource;
class GameObject;
class NavMeshAgent;
class ParticleEmitter;
}  // namespace engine
class Bullet;
class Canon;
class HudScript;
class ModelAnimatorScript;
class PlayerScript_old;

class EnemyScript_old : public engine::Behaviour<EnemyScript_old> {
 public:
  static constexpr int MIN_RAND_STOP = 1;
  static constexpr int MAX_RAND_STOP = 10;
  static constexpr float EXIT_DISTANCE_OFFSET = 5.0f;

  static inline engine::Event<> OnEnemyKilled;
  static inline engine::Event<> OnEnemyExit;

  float distanceOffset = 0;
  float MAX_HEALTH = 0;
  engine::Ref<Canon> gun;
  engine::Ref<Bullet> hitBullet;
  float pDistance = 0;
  engine::Ref<engine::GameObject> exitTransform;
  engine::Ref<engine::GameObject> healthBar;
  float rotationSpeed = 2;
  engine::Ref<engine::GameObject> target;
  engine::Ref<PlayerScript_old> playerScript;
  float offsetForShake = -1;
  bool isFiring = false;
  bool isAlive = false;
  // Where it goes: the player, or the exit of a PointAtoB unit.
  engine::Ref<engine::GameObject> targetTransform;
  engine::Ref<engine::NavMeshAgent> self;
  float distance = 0;
  engine::RaycastHit hit;
  engine::Ref<engine::GameObject> firePosition;  // the unit itself when empty
  engine::Ref<engine::GameObject> fireComponent;
  engine::Ref<engine::GameObject> MuzzleFlash;
  engine::Ref<engine::GameObject> Head;
  engine::Vec3 MuzzleScale;
  engine::Ref<engine::AudioSource> deathSound;
  engine::Ref<HudScript> hud;
  bool isRayCastFire = false;
  EnemyDO myData;
  engine::Ref<ModelAnimatorScript> animScript;
  bool deathAnimFix = false;
  bool isSoldier = false;
  std::vector<engine::Ref<engine::AudioSource>> randomSoldierSounds;
  bool disableFireEffect = false;

  // Sets the unit up from its record; `exit` only for PointAtoB.
  void onSpawn(const EnemyDO& record, engine::GameObject* exit);
  // True once the unit is dead (also when it was already).
  bool setDamage(float damage);
  engine::GameObject* getTarget() const { return target.get(); }
  bool pathComplete() const;

  virtual void playDeathAnimation();
  virtual void OnGunFired();
  virtual void OnStartingFire() {}

  void startFiring();
  void stopFiring();

  static void resetStatics();

  static void register_methods(engine::MethodTable<EnemyScript_old>& m) {
    m.add("setDamage", &EnemyScript_old::setDamage);
    m.add("SADmoveToTargetNavMesh", &EnemyScript_old::SADmoveToTargetNavMesh);
    m.add("SADmoveToTargetSimple", &EnemyScript_old::SADmoveToTargetSimple);
    m.add("PABmoveToTargetNavMesh", &EnemyScript_old::PABmoveToTargetNavMesh);
    m.add("PABmoveToTargetSimple", &EnemyScript_old::PABmoveToTargetSimple);
    m.add("startFire", &EnemyScript_old::startFire);
    m.add("recycleSelf", &EnemyScript_old::recycleSelf);
  }

 protected:
  // Shows the muzzle flash at its scale and shrinks it away in 0.1 s.
  void flashMuzzle();
  // Turns about the vertical line by at most `degrees`, towards the target.
  static void turnTowards(engine::GameObject& turner, engine::Vec3 at, float degrees);
  bool playerGone() const;
  // Squeezes a gun to (0.7 x, 1.3 y, z) of its scale and eases it back in 0.3 s.
  static void gunRecoil(engine::GameObject* gun, engine::Vec3 base);
  static void setEmitting(engine::ParticleEmitter* particles, bool on);

 private:
  engine::Routine SADmoveToTargetNavMesh();
  engine::Routine SADmoveToTargetSimple();
  engine::Routine PABmoveToTargetNavMesh();
  engine::Routine PABmoveToTargetSimple();
  engine::Routine startFire();
  engine::Routine recycleSelf();
  void PABRecycle();
  void chatter();
  bool linked_ = false;
};
