// The one health component of every character: the hero ("Fireman"), the
// guards ("EnemyTank") and the bystanders ("Civilian"). Every source of
// damage goes through getHitWithDamage (bystanders hit by melee or bullets
// through getHitWithDamageCivilians); the component takes the damage, shrinks
// the overhead bar, switches the character's colliders off at death and reacts
// by the character's tag. Listeners (the kill hub, prisoner alarms) subscribe
// to onHit, onDeath and onCivilianDeath.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_content/bonus.h"

namespace engine {
class AudioSource;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

class EnemiesType;
class RemoveSkeletonHead;
class superMoveFollow;
class BloodSplatterTavrik;

class HealthController : public engine::Behaviour<HealthController> {
 public:
  enum class ObjectType { ENEMY = 0, FURNITURE = 1, PLAYER = 2 };

  // --- effects and looks, set in the template or by the builders ----------
  engine::Ref<engine::GameObject> deathStars;
  engine::Ref<EnemiesType> enemiesType;  // found when the component starts
  engine::Ref<RemoveSkeletonHead> skeletonHead;
  engine::Ref<engine::GameObject> objMesh;
  engine::Ref<engine::GameObject> objShoes, objShoes2, objCloth;
  engine::Ref<engine::GameObject> batsCloud;
  bool is_relive_enemy = false;
  engine::Ref<engine::SkinnedMeshRenderer> enemyRenderer;
  engine::Ref<engine::GameObject> HolyEffect;  // a template
  engine::MaterialRef playerMaterial;
  engine::TextureRef PlayerTargetedTexture;
  engine::TextureRef CivilianTexture;
  engine::MaterialRef EnemyMaterial;
  bool isTextureChangingEnemy = false;
  engine::Ref<superMoveFollow> superfollow;
  bool is_superMoveEnemy = false;
  engine::Ref<engine::GameObject> redHealthBar;
  bool isWazir = false;
  bool FirstTimeWazirTransformation = true;
  engine::Ref<BloodSplatterTavrik> BloodSplatter;
  int hits = 0;

  // --- clips played on the character's own audio source ------------------
  engine::ClipRef hitSound, DeathSound, attackSound, attackSound2, hitVoice, strangleSound,
      stabSound;

  // --- health --------------------------------------------------------------
  float health = 100;
  float totalHealth = 100;  // copied from health when the component starts
  bool canGiveBonus = false;
  engine::Ref<engine::GameObject> healthBar;
  // Death animation variant of the last hit: 0 ordinary, 1 weapon, 2 takedown.
  int DeathType = 0;
  int hit_count = 0;                    // the hero's swings that landed on this guard
  engine::Ref<engine::GameObject> HUD;  // the object tagged "Hud"
  bool is_first_hit_flow = false;
  engine::Ref<engine::GameObject> cashCollect;  // the object tagged "cash"
  bool enemyDie = false;

  // --- fire ----------------------------------------------------------------
  float fireDamage = 100;
  float continuesDamage = 1;
  bool startFire = false;
  bool isInFire = false;
  engine::Ref<engine::GameObject> zombieOnFire;

  // --- immunity and kind ---------------------------------------------------
  bool noEffect = false;  // a hit only alarms the character
  bool freezeMe = false;  // hits are ignored altogether
  engine::Ref<engine::AudioSource> playerGetHit;
  ObjectType characterType = ObjectType::ENEMY;

  // Raised inside the hit call (see getHitWithDamage).
  engine::Event<engine::GameObject*, bool> onDeath;
  engine::Event<engine::GameObject*, bool> onCivilianDeath;
  engine::Event<engine::GameObject*> onHit;

  // --- drops ----------------------------------------------------------------
  Bonus::BonusType dropType = Bonus::BonusType::TIME;
  int dropValue = 0;
  float dropIncPerc = 10;  // added to dropValue when a guard dies unalerted
  engine::Ref<engine::GameObject> gun;
  engine::Ref<engine::AudioSource> zombieSoundChange;

  // --- locks and bookkeeping -------------------------------------------------
  bool isHitSound = false;    // hit voice lock, 0.3 s
  bool isInCircle = false;    // counted by the alert heat meter
  bool HitCountLock = false;  // combo count lock, 1 s
  bool isEnemyDead = false;
  bool isCallGiven = false;   // onCivilianDeath already raised
  bool civilianLock = false;  // bystander hit lock, 1.5 s
  float TimeToReclaim = 5;
  engine::ClipRef sword_clash, footsteps, snowWalk;

  // --- the damage entries ----------------------------------------------------
  // sound 1 plays the hero's hit clip, any other value the "Scream" source.
  void getHitWithDamage(float damage, int DeathT, int sound);
  // Bystander variant with its own 1.5 s lock; raises onCivilianDeath once.
  void getHitWithDamageCivilians(float damage, int DeathT, int sound);
  // One fire contact: fireDamage while burning, else continuesDamage.
  void isInFireDamage();

  float TotalHealth() const { return totalHealth; }
  bool isDead() const { return health <= 0; }

  // The revival the kill hub starts for guards with is_relive_enemy.
  engine::Routine ReBirth();
  // Breaks a mummy or vampire apart.
  void ExplodeMesh();

  // Plays `clip` once on the character's own audio source at `volume`.
  void playSound(const engine::ClipRef& clip, float volume);

  // --- animation events ------------------------------------------------------
  void PlayPlayerGetHitSound();
  void superMoveEnemyCheck();
  void playSwordClashSound();
  void playAttackSound();
  void playStrangledSound();
  void playStabSound();
  void playWalkSound() {}
  void stopWalkingSound() {}

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<HealthController>& m);

 private:
  // Methods called by name after a delay; their names are part of the scene contract.
  void DisableHit();
  void ControlHitCount();
  void DelayHitSound();
  void disableCivilianLock();
  void ShowDeathStars();
  void ChangeClothes();
  void Delay();
  void PlayEnemyDeathSound();
  void StabSound();
  engine::Routine displayCriticalShot();
  engine::Routine playHitAnimation();

  // Steps shared by both damage entries: record the death type, subtract,
  // clamp, switch colliders and update the bar. False when the hit is ignored.
  bool applyDamage(float damage, int DeathT);
  void alarm();
  void hitVoiceOnce();
  void alertAllEnemies();
  void playerReaction(int sound);
  void guardReaction();
  void guardDeath();
  void civilianReaction(bool raiseHit);
  // Agent, blood pool and root motion at a death that will not be revived.
  void layBodyDown();
};
