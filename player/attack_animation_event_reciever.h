// The fighter's action and animation-event receiver. On the hero it answers
// the HUD's punch and kick buttons; on every fighter (guards too, with
// isPlayer false) the attack animations call it back by name to open and
// close the melee hit windows.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class WeaponCollisionCheck;

class AttackAnimationEventReciever : public engine::Behaviour<AttackAnimationEventReciever> {
 public:
  // Index into playerHandComponents.
  enum class playerComponents {
    fire_extinguisher = 0,
    hose = 1,
    hammer = 2,
    candyStick = 3,
    punch = 4,
    magicMove = 5
  };

  engine::Ref<engine::GameObject> SuperMoveObject;
  bool OnlyOnce = true;                           // the partner has not yet been remembered
  engine::Ref<engine::Animator> PlayerAnim;       // the own animator when unset
  engine::Ref<engine::NavMeshAgent> PlayerAgent;  // the own agent when unset
  int magic_range = 20;
  engine::Ref<engine::GameObject> magicMoveButton, Hammer, HammerButton, FireExtingusher,
      FireExtingusherButton, bat, CandyStick, SuperMoveButton;
  // Optional second blade, armed with `weapon` while its object is active.
  engine::Ref<WeaponCollisionCheck> sword2;
  bool isPlayer = true;  // guards' templates set it false
  engine::Ref<engine::AudioSource> swingSound;
  engine::Ref<engine::AudioSource> PunchSound, kickSound;
  engine::Ref<engine::AudioSource> fire_clear_sound;
  engine::ClipRef collectsound;
  std::vector<engine::Ref<engine::GameObject>> playerHandComponents;
  engine::Ref<engine::GameObject> Girl_;
  // The current melee hit box; spawners and level scripts set its hitDamage.
  engine::Ref<WeaponCollisionCheck> weapon;
  engine::Ref<WeaponCollisionCheck> punch2Weapon;  // hit box of the first punch
  engine::Ref<WeaponCollisionCheck> LegWeapon;     // hit box of the kick
  engine::Ref<engine::GameObject> Axe;
  float blendVal = 0;
  engine::Ref<engine::GameObject> LightningEffect;
  bool punch1 = false, punch2 = false;  // a first or second punch is running

  // --- buttons -------------------------------------------------------------
  void startPunching();
  void startKicking();
  // Shows the hand item `index` and hides every other one.
  void enableComponent(int index);
  // A dead guard's weapon can hit no more.
  void disableWeaponObject();

  // --- hit windows, called by the attack animations --------------------------
  void OnPunch2AttackStart();
  void OnPunch2AttackEnd();
  void OnWeaponAttackStart();
  void OnWeaponAttackEnd();
  void OnKickAttackStart();
  void OnKickAttackEnd();
  void EndPunching2();
  void EndPunching();
  void endKickingE();
  void endState();
  void OnDownDefenseStart();
  void OnDownDefenseEnd();
  void attackAnimationStart();
  void changeAttackState();
  void punch_final();
  void EnableMyControlls() {}
  void PlayerIdleAnim() {}

  // --- extinguisher rest pose ----------------------------------------------------
  void disable_fire_exting_E();
  engine::Routine TurnOffFireExtinguisher(engine::Ref<engine::GameObject> item);

  void start() override;

  static void register_methods(engine::MethodTable<AttackAnimationEventReciever>& m);

 private:
  engine::Routine startRoutine();
  // Restarts the 3 s timer that gives the attack back.
  engine::Routine EnableAttackOnException();
  void restartAttackTimer();
  void openWindow(WeaponCollisionCheck& box);
  void closeWindow(WeaponCollisionCheck& box);
  void endAttackParams();

  engine::RoutineHandle attackTimer_;
};
