// The hero's controller on the object tagged "Fireman". Each frame it reads
// the move stick and the fire stick, fires the gun or the flame gun, turns the
// hero towards the stick direction as seen from the camera and sets the
// locomotion parameters of his animator; root motion does the moving. Scene
// buttons and animation events call the action handlers below by name.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class CharacterController;
class GameObject;
class Joystick;
}  // namespace engine

class AttackAnimationEventReciever;
class EnemiesType;
class FireController;
class Firethrow;
class Follow;
class HealthController;
class HudScript;
class WeaponCollisionCheck;

class Controller3DExample : public engine::Behaviour<Controller3DExample> {
 public:
  // --- props and scene objects (set on the template) -------------------------
  engine::Ref<engine::GameObject> cellDoor;
  engine::Ref<engine::GameObject> basketInScene, basketInHand;
  float freezeDistance = 20;  // radius of the freeze move; the builder sets it per level
  engine::Ref<engine::AudioSource> freezeOund;
  engine::Ref<engine::GameObject> magicParticle, magicParticlePos;
  engine::Ref<engine::GameObject> cash;
  engine::Ref<engine::GameObject> robberyLeftHand, robberyRightHand;
  engine::Ref<engine::GameObject> Timer;
  engine::Ref<HudScript> HUD;
  // The kind records found when the hero raises the gun.
  std::vector<engine::Ref<EnemiesType>> enemiesType;
  engine::Ref<engine::GameObject> paintDrum, paintStick;
  engine::Ref<HealthController> HC;
  engine::Ref<engine::GameObject> Torch;
  engine::Ref<engine::GameObject> bat;
  int no_of_taps = 0;
  bool is_firing = false;  // the hero fires in this frame
  engine::Ref<engine::AudioSource> pull_sink;
  engine::Ref<engine::AudioSource> unloack_door_sound;
  float ROTATE_SPEED = 2;  // facing interpolation; 2 faces the target at once
  engine::Ref<engine::AudioSource> footsteps;
  float movementSpeed = 5;
  engine::Vec3 gravity;
  engine::Ref<engine::Joystick> MovementJoystick;
  engine::Ref<engine::GameObject> firingJoystick;  // hidden on levels 1 to 4
  engine::Ref<engine::GameObject> HandAnim;
  engine::Ref<engine::GameObject> SuperMoveButton, KickButton, PunchButton;
  engine::Ref<engine::Joystick> playerjoystick;

  // --- cached at start ---------------------------------------------------------
  engine::Ref<engine::CharacterController> _characterController;
  // The main camera: frame of reference of both sticks (world axes without one).
  engine::Ref<engine::GameObject> _mainCameraTransform;
  engine::Ref<engine::GameObject> _transformCache, _playerTransform;

  // --- locomotion ----------------------------------------------------------------
  engine::Ref<engine::Animator> playerAnim;
  // Move-stick length above which the hero counts as running (strictly above).
  float runThreshold = 1;
  engine::Ref<engine::GameObject> characterControllerCenterSource;
  engine::Vec3 centerFixOffset;
  bool isDead = false;  // set by the health component; the update then does nothing
  engine::Ref<engine::GameObject> ClimbDownPoint;
  bool is_sink_in_hand = false;
  engine::Ref<engine::GameObject> sinktohide;
  engine::Ref<engine::GameObject> DoorToUnlock;  // set and cleared by the door props
  engine::Ref<engine::GameObject> ComboButton;
  int AttackID = 1;
  std::vector<engine::Ref<WeaponCollisionCheck>> weapons;
  engine::Ref<Follow> CameraFollowObject;
  engine::Ref<AttackAnimationEventReciever> eventReceiver;
  bool fireExtinguisher_lock = false, fireExtDecreasing = false;
  engine::Ref<engine::BoxCollider> temp;
  engine::Ref<engine::AudioSource> superMoveSound;
  bool playerHasGun = false;  // the shared Constants::playerHasGun is the one used
  engine::Ref<engine::GameObject> laser;
  engine::Ref<engine::AudioSource> firingSound;
  engine::Ref<engine::GameObject> gun, fireGun;
  // Yaw offsets of facing in degrees: while firing and not sneaking, and otherwise.
  float Rotation_offset = 0, joyStickOffset = 0;
  bool ifSneakMode = false;
  engine::Ref<engine::GameObject> spearButton;
  float lastX = 0, lastY = 0, y_prev = 0;
  float x_axis = 0, y_axis = 0;  // this frame's move axes after the jam and the dead zone
  float x_prev = 0;
  bool lerp_stop = false;  // while set the move-stick dead zone is not applied
  float prev_Value = 0;    // current "Translate"
  float lerpFactor = 1;
  bool isLock = false;  // the once-per-press gun step ran for this press
  bool hasFireThrower = false;
  bool isThrowingFire = false;
  engine::Ref<FireController> fireController;
  engine::Ref<Firethrow> fireThrower;
  engine::Ref<engine::Joystick> playerMovementJoyStick;
  bool isAttacking = false;  // an attack runs; the update does nothing meanwhile
  engine::Ref<engine::AudioSource> DoorUnLoadSound;
  bool lerpCoBool = true, lockBool = true;  // shared by the door swing and the camera turn
  bool JamJoystick = false;                 // the move stick reads as centred
  engine::Ref<engine::GameObject> mobile;
  int lastAnim = 9;  // the idle variation played last

  // --- control switches ------------------------------------------------------------
  void EnableControls();
  void DisableControls();
  void ReleaseJoystick() { JamJoystick = false; }
  void ReLivePlayerAnim() { JamJoystick = false; }
  void StopPlayerAnim();
  void WinAnim();
  void UpdateWeapon(int index);
  void EnableGun();
  void DisableGun();
  void TurnOnPlayerProperties();
  void ShowTimer();
  void CivilianHandsUp();

  // --- facing ------------------------------------------------------------------------
  // `movement` is in the main camera's space.
  void CommonMovementMethod(engine::Vec3 movement);
  // Replaces the running facing routine, so at most one runs.
  void FaceDirection(engine::Vec3 direction);
  engine::Routine RotateCoroutine(engine::Vec3 direction);
  void MoveWithEvent(engine::Vec2 input) { CommonMovementMethod({input.x, 0, input.y}); }
  engine::Routine FireRotation(engine::Vec3 direction);

  // --- idle variations -----------------------------------------------------------------
  void ChangeAnimDelay();
  void ChangeIdelAnim();
  void Reset();

  // --- melee handlers bound to animation events -------------------------------------------
  void OnAtackStart();
  void OnStabAtackStart();
  void OnStrangleAtackStart();  // the takedown
  void OnKickAtackStart();
  void OnDownDefenseStart();
  void OnAtackEnd();
  void OnKickAtackEnd();
  void OnStrangleAtackEnd();
  void OnDownDefenseEnd();
  // Sets isAttacking and the animator's "Attacking" together.
  void UpdateAttackStateMachine(bool attacking);
  int RandomKick();

  // --- torch, clothes, camera ----------------------------------------------------------------
  void enableTorchModule();
  void disableTorchModule();
  void ChangeClothDance();
  void StopDance();
  engine::Routine MoveCamBehindPlayer();

  // --- props, doors, freeze, sprays, super move, poses (controller_3d_example_actions.cpp)
  void OnWrench();
  void HitWithRod();
  void HitWithHammer();
  void OnJump();
  void OnFile();
  void OnPull();
  void OnSinkPullStart();
  void OnPullEnd();
  void OnPush();
  void OnPushEnd();
  void OnSinkPullEnd();
  void OnDoorUnlocked();
  engine::Routine DoorUnlocked(engine::Ref<engine::GameObject> door);
  engine::Routine OpenLockerDoor(engine::Ref<engine::GameObject> door);
  void StartHacking();
  engine::Routine StopHacking();
  void FreezeEnemies();
  void MagicPartilce();
  void DelayFreeze();
  void DisableStaffObject();
  void clearFireWithExtinguisher();
  void stopFireWithExtinguisher();
  void stopFire();
  engine::Routine decreaseExtinguisherCapacity();
  void setFireExtinguisherCapacity() {}
  void clearFireWithHose();
  void stopFireWithHose();
  void OnSuperMoveStart();
  void EnableButtons();
  void OnSuperMoveEnd();
  engine::Routine EnableSuperMove();
  void PlayerPhonePose();
  void TeacherLeaveRoom();
  void DoRobbery();
  void EnableRobberyHand();
  void DisableRobberyHand();
  void BasketPick();
  void throwBasketFn();
  void OnClimb();
  engine::Routine climbforward();
  // How long a freeze press may keep the controls before they come back on
  // their own (the staff animation gives them back sooner when it plays).
  static constexpr float kFreezeControlSeconds = 3;
  // --- end of props, doors, freeze, sprays, super move, poses ---------------------

  void FiringJoyStickControl() {}
  void CivilianHandsUpEvent() {}
  void ThrowSpearDisable() {}

  void awake() override;
  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<Controller3DExample>& m);

 private:
  void stopFiring();
  // The move stick's vertical axis drives the ladder or pipe the hero hangs on.
  void climbStep();
  engine::Routine freezeControlReturn(int press);
  static void registerActionMethods(engine::MethodTable<Controller3DExample>& m);
  int freezePress_ = 0;     // presses of the freeze button so far
  int freezeReturned_ = 0;  // the last press whose controls came back
  void fireThisFrame(float fx, float fy);
  void updateBlend(float m);
  engine::Routine PlayerStandUp();
  void setAnimBool(const char* name, bool on);
};
