// The fighter's action and animation-event receiver. On the hero it answers
// the HUD's punch and kick buttons; on every fighter (guards too, with
// isPlayer false) the attack animations call it back by name to open and
// close the melee hit windows.
#pragma once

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

  // --- ladders and pipes (attack_animation_event_reciever_climb.cpp) -------------
  // Grab or let go of the ladder within reach (the ladder button, a foot volume,
  // the end of the climb-off).
  void startLadderClimbing();
  // Grab or let go of the pipe within reach (the HUD's climb button, a foot volume).
  void startClimbing();
  // Slide down the pipe under gravity (the HUD's climb-down button).
  void climbDown();
  void ResetLadderClimbValues();
  void ResetClimbValues();
  void onLadderDown();
  void addIntoX_E();
  void addIntoXFinal_E();
  void climbUpSound_E();
  void onLadderDown_E() {}
  static constexpr float kLadderReach = 2.0f;
  static constexpr float kPipeReach = 3.5f;
  // --- end of ladders and pipes ----------------------------------------------------

  // --- pick-ups, partner, super and magic moves, axe, sprays
  //     (attack_animation_event_reciever_actions.cpp) ---------------------------------
  void on_trigger_enter(engine::Collider& other) override;
  engine::Routine WaitforSoundtoOff(engine::Ref<engine::GameObject> item);
  void startSuperMove();
  void EnableSuperMoveObject();
  void WeaponDisable();
  void DisableSuperMoveObject();
  void startMagic();
  void endMagic();
  void useAxe();
  void endAxe();
  void TimeToPickGirl();
  engine::Routine PickUpGirl();
  void BentDownDone();
  void MakeGripForFamily();
  void enable_fire_exting_E();
  void enable_fire_hose_E();
  void disable_fire_hose_E();
  void JumpInJeep();
  void JumpOver();
  void PlayerLeverPullAnim();
  void DisableLeverAnim();
  // --- end of pick-ups, partner, super and magic moves, axe, sprays --------------------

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
  // Ladders and pipes.
  void snapToClimbable(engine::GameObject& climbable, engine::Vec3 anchor);
  static void registerClimbMethods(engine::MethodTable<AttackAnimationEventReciever>& m);
  static void registerActionMethods(engine::MethodTable<AttackAnimationEventReciever>& m);
  void toolPickup(engine::GameObject& item);
  void playCollect();
  void setHandPose(int item, engine::Vec3 position, engine::Vec3 euler);
  void switchSprays(int item, bool on);
  void restExtinguisher();

  engine::RoutineHandle attackTimer_;
};
