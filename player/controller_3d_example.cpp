/*
 * Runs the hero frame by frame: update reads both sticks, settles firing, then either hands the
 * frame to climbStep or goes on to facing and the locomotion blend. Firing comes first because it
 * sets Constants::playerHasGun, which decides the stick that gives the facing. Results go out
 * through animator parameters and the shared Constants flags, many of which start resets. Attacks
 * are entered and left through UpdateAttackStateMachine, and update stands still in between.
 * Turning, standing up and the camera swing run as routines across frames.
 */
#include "player/controller_3d_example.h"

#include <cmath>

#include "combat/fire_controller.h"
#include "combat/firethrow.h"
#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/enemies_type.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hud_script.h"
#include "player/attack_animation_event_reciever.h"
#include "player/follow.h"
#include "player/kill_enemy_range.h"

namespace {

constexpr float kStickDeadZone = 0.2f;
// Applies to the stick's length: a push of 0.3 passes the 0.2 zone and still turns the hero, yet
// aims the blend at 0.
constexpr float kBlendDeadZone = 0.4f;
constexpr float kBlendPerStick = 6.0f;
constexpr float kBlendCap = 5.9f;
// For unit vectors this means a cosine of 0.9, so a turn counts as settled within about 26
// degrees.
constexpr float kFacingSettled = 0.2f;  // squared distance of direction and forward
constexpr int kGunRotateTutorialLevel = 6;

void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

}  // namespace

// --- creation and start -------------------------------------------------------

void Controller3DExample::awake() {
  // The blend and the turning routines step once per frame without scaling by elapsed time, so the
  // frame rate sets how fast they settle when their factors are below 1.
  world().time().set_target_frame_rate(60);
  // The receiver swings the first weapon until a pick-up changes it.
  if (eventReceiver && !weapons.empty()) eventReceiver->weapon = weapons.front();
}

void Controller3DExample::start() {
  // A level retried after a death mid-climb, mid-sneak or mid-swing must not
  // inherit those flags from the run-state board.
  Constants::isladder = false;
  Constants::isPipeClimb = false;
  Constants::isHangingWithObject = false;
  Constants::isWallClimbing = false;
  Constants::is_onladderTop = false;
  Constants::is_onladderBase = false;
  Constants::isClimbingDown = false;
  Constants::canMoveUp = false;
  Constants::sneakMode = 0;
  Constants::isTourchUsing = false;
  Constants::isUsingOtherComponent = false;
  Constants::isInfiringState = false;
  Constants::is_playerFiring = false;
  Constants::playerHasGun = false;
  Constants::isGunStraight = false;
  Constants::is_attacking = false;
  Constants::isAttackStart = false;
  // The one switch raised here; OnStabAtackStart does nothing while it is false.
  Constants::AttackEnabled = true;

  if (Constants::Selected_Level <= 4) {
    show(firingJoystick, false);
    show(gun, false);
  } else {
    show(firingJoystick, true);
  }
  if (auto* sink = world().find_with_tag("PullPushSound"))
    pull_sink = sink->get<engine::AudioSource>();
  _characterController = game_object().get<engine::CharacterController>();
  if (auto* cam = engine::Camera::main(world())) _mainCameraTransform = &cam->game_object();
  _transformCache = &game_object();
  _playerTransform = &game_object();
}

// --- the frame ------------------------------------------------------------------

void Controller3DExample::update() {
  // An attack whose end handler never runs leaves isAttacking set and the hero without control, so
  // each start needs its end event.
  if (isAttacking || isDead) return;

  const auto& input = world().service<engine::Input>();
  x_axis = input.get_axis("Horizontal");
  y_axis = input.get_axis("Vertical");
  float fx = input.get_axis("FiringX");
  float fy = input.get_axis("FiringY");

  // The gun stays in hand until the fire stick reads exactly centred.
  if (fx == 0 && fy == 0) {
    // Clearing "fire" here re-arms the raise step in fireThisFrame. A stick resting at 0.1 stops
    // the shots further down but keeps the gun in view and "fire" set.
    show(gun, false);
    Constants::isGunStraight = false;
    if (firingSound) firingSound->mute = true;
    if (playerAnim) playerAnim->set_bool("fire", false);
  }

  // Switched on every frame and taken back below only when the hero is not running, so the early
  // return for climbing leaves it enabled.
  if (CameraFollowObject) CameraFollowObject->State = Follow::ObjecState::ENABLED;

  if (JamJoystick) x_axis = y_axis = 0;

  // One axis past the dead zone is enough to fire: (0.1, 0.5) goes through with both values
  // unchanged.
  if ((std::fabs(fx) < kStickDeadZone && std::fabs(fy) < kStickDeadZone) ||
      !Constants::enableControls) {
    stopFiring();
    fx = fy = 0;
  } else {
    fireThisFrame(fx, fy);
  }

  if (std::fabs(x_axis) < kStickDeadZone && std::fabs(y_axis) < kStickDeadZone && !lerp_stop)
    x_axis = y_axis = 0;
  x_prev = x_axis;

  // While hanging on a ladder or pipe the move stick drives the climb instead.
  if (Constants::isHangingWithObject) {
    climbStep();
    return;
  }

  engine::Vec3 facing;
  // This flag was written a few lines up by stopFiring or fireThisFrame, so it already matches
  // this frame's stick. The fire stick outranks the move stick for facing.
  if (Constants::playerHasGun) {
    facing = {fx, 0, fy};
    if (Constants::gunFireTutorial != 2) Constants::gunFireTutorial = 2;
  } else {
    facing = {x_axis, 0, y_axis};
  }
  // A centred stick is passed on too: it ends the running turn and starts none, so the hero keeps
  // the heading he has.
  CommonMovementMethod(facing);

  if (Constants::isBlackScreenTutorial1 && x_axis != 0 && y_axis != 0)
    Constants::isBlackScreenTutorial1 = false;

  float m = engine::Vec3(x_axis, 0, y_axis).length();
  if (m > runThreshold) {
    if (playerAnim) playerAnim->set_integer("State", 1);
  } else {
    if (footsteps) footsteps->stop();
    if (playerAnim) playerAnim->set_integer("State", 0);
    // The rig holds still while the hero is not running.
    if (CameraFollowObject) CameraFollowObject->State = Follow::ObjecState::DISABLED;
  }

  updateBlend(m);
}

void Controller3DExample::climbStep() {
  namespace rc = engine::RigidbodyConstraints;
  auto* body = game_object().get<engine::Rigidbody>();
  auto constrain = [&](int c) {
    if (body) body->constraints = c;
  };
  // Root motion alone carries him on the rungs; a push off the wall he hangs
  // against must not leave him drifting. Sliding down a pipe is gravity's.
  if (body && !Constants::isClimbingDown) body->set_velocity({});
  float v = y_axis;
  // Only small upward values count as idle. A slight downward value that got past the dead zone
  // because the other axis was pushed is treated as climbing down.
  const bool idle = v >= 0 && v < kStickDeadZone;
  if (Constants::isladder) {
    constrain(rc::None);
    if (idle) {
      // At rest on a ladder, sideways movement and rotation are locked while the vertical axis
      // stays free.
      constrain(rc::FreezeAll & ~rc::FreezePositionY);
      v = 0;
    } else {
      constrain(rc::FreezeRotation);
    }
    float speed = kBlendPerStick * v;
    if (v < 0 && Constants::Selected_Level == Constants::ladderTutorialLevel) speed = 0;
    if (playerAnim) playerAnim->set_float("MoveWithLadder", speed);
    return;
  }
  if (!Constants::isPipeClimb) return;
  if (idle) {
    if (Constants::isClimbingDown) {
      constrain(rc::None);
      constrain(rc::FreezeRotation);  // he slides down under gravity
    } else {
      // On a pipe the resting hero is pinned completely, unless he is in the sliding state handled
      // above.
      constrain(rc::FreezeAll);
    }
    v = 0;
  } else {
    constrain(rc::None);
    constrain(rc::FreezeRotation);
  }
  if (v < 0 && Constants::Selected_Level == Constants::pipeTutorialLevel) v = 0;
  // While this tutorial is unfinished, step 1 accepts upward or no input and step 2 accepts
  // downward or no input, the latter only while isLion is false. Anything else pins him and zeroes
  // the climb parameter.
  if (Constants::Selected_Level == 2 && PreferenceManager::getClimbTutorial() == 0) {
    const bool up = v >= 0 && tutorialScripts::climbStep == 1;
    const bool down = v <= 0 && tutorialScripts::climbStep == 2 && !tutorialScripts::isLion;
    if (!up && !down) {
      constrain(rc::FreezeAll);
      if (playerAnim) playerAnim->set_float("MoveWithPipes", 0);
      return;
    }
  }
  if (playerAnim) playerAnim->set_float("MoveWithPipes", kBlendPerStick * v);
}

// Runs on every frame without firing, so it must stand repeated calls. isThrowingFire and
// isInfiringState limit stopping the flame and bringing back the bat to the first such frame. The
// ordinary gun is not hidden here, because update does that once the stick is exactly centred.
void Controller3DExample::stopFiring() {
  is_firing = false;
  Constants::playerHasGun = false;
  Constants::is_playerFiring = false;
  isLock = false;
  if (isThrowingFire) {
    isThrowingFire = false;
    if (fireThrower) fireThrower->stopFire();
  }
  if (hasFireThrower) show(fireGun, false);
  if (Constants::Selected_Level >= Constants::batLevel && Constants::isInfiringState) {
    Constants::isInfiringState = false;
    show(bat, true);
  }
}

void Controller3DExample::fireThisFrame(float /*fx*/, float /*fy*/) {
  // The animator's own "fire" flag marks whether the gun is already up, so the timer check and the
  // search for civilians run once per raise and not on every firing frame. Without an animator
  // this step is skipped.
  if (playerAnim && !playerAnim->get_bool("fire")) {
    // First frame of raising the gun.
    show(hasFireThrower ? fireGun : gun, true);
    show(spearButton, false);
    if (playerAnim) playerAnim->set_bool("fire", true);
    if (Constants::Selected_Level == Constants::bankLevel && !Constants::isTimerShown) {
      Constants::isTimerShown = true;
      ShowTimer();
    }
    CivilianHandsUp();
  }
  if (Constants::Selected_Level >= Constants::batLevel) {
    Constants::isInfiringState = true;
    show(bat, false);
  }
  Constants::is_playerFiring = true;
  if (hasFireThrower) {
    isThrowingFire = true;
    if (fireThrower) fireThrower->throwFire();
  } else if (fireController) {
    // stopFiring clears the lock, so Delay runs once per press while fireBullets is called on
    // every firing frame.
    if (!isLock) {
      isLock = true;
      fireController->Delay();
    }
    // The gun keeps its own fire interval.
    fireController->fireBullets();
  }
  Constants::playerHasGun = true;
  is_firing = true;
  if (Constants::Selected_Level == kGunRotateTutorialLevel) Constants::gunFireRotateTutorial = 1;
}

void Controller3DExample::updateBlend(float m) {
  // A stick length of 0.5 aims at 3, and a full push of 1 aims at 6, which is then held at 5.9.
  // With lerpFactor at 1 the target is reached in the same frame; smaller factors ease towards it.
  float target = (m > 0 && m < kBlendDeadZone) ? 0.0f : kBlendPerStick * m;
  prev_Value = engine::mathf::lerp(prev_Value, target, lerpFactor);
  if (prev_Value > kBlendCap) prev_Value = kBlendCap;
  // Getting up needs a firm push: at lerpFactor 1, a stick length of about 0.67 reaches 4. The jam
  // and the zeroed blend keep the following frames from starting the routine again while the hero
  // is still marked as sitting.
  if (prev_Value >= 4 && Constants::isPlayerSittingOnChair && Constants::canStandUp) {
    JamJoystick = true;
    start_routine(PlayerStandUp());
    prev_Value = 0;
  }
  if (playerAnim) playerAnim->set_float("Translate", prev_Value);
}

engine::Routine Controller3DExample::PlayerStandUp() {
  if (playerAnim) playerAnim->set_trigger("PlayerStandUp");
  co_await engine::wait_seconds(1.5);
  JamJoystick = false;
  Constants::isPlayerSittingOnChair = false;
}

// --- facing --------------------------------------------------------------------------

void Controller3DExample::CommonMovementMethod(engine::Vec3 movement) {
  // The camera's tilt would point the direction into the ground, so the height is dropped and the
  // length restored. With a camera looking 60 degrees down, a full forward push keeps a horizontal
  // length of 0.5 and is scaled back to 1. A zero vector is not normalised, as it has no
  // direction.
  engine::Vec3 dir = movement;
  if (_mainCameraTransform) dir = _mainCameraTransform->transform().transform_direction(movement);
  dir.y = 0;
  if (dir.sqr_length() > 0) dir = dir.normalized();
  FaceDirection(dir);
}

void Controller3DExample::FaceDirection(engine::Vec3 direction) {
  // update gets here on every ordinary frame, so the name must match the one used to start the
  // routine; otherwise turns would pile up and fight over the rotation.
  stop_routine("RotateCoroutine");
  world().start_routine(*this, RotateCoroutine(direction), "RotateCoroutine");
}

engine::Routine Controller3DExample::RotateCoroutine(engine::Vec3 direction) {
  if (direction.sqr_length() == 0) co_return;
  // The yaw offset goes in once, here: adding it on every step would spin the
  // hero through the frames where the update returns early.
  float offset = (is_firing && !ifSneakMode) ? Rotation_offset : joyStickOffset;
  engine::Quat target = engine::Quat::euler(0, offset, 0) * engine::Quat::look_rotation(direction);
  engine::Transform& self = transform();
  // The step comes before the test so that the yaw offset is applied even when the hero already
  // faces the direction.
  do {
    self.set_rotation(engine::slerp(self.rotation(), target, engine::mathf::clamp01(ROTATE_SPEED)));
    co_await engine::next_frame();
  } while ((direction - self.forward()).sqr_length() > kFacingSettled);
}

// Adds no yaw offset and takes no step if the hero is already within tolerance. The direction must
// have unit length, because the loop compares it with the forward vector: a length of 2 never gets
// closer than a squared distance of 1, and the loop would not end.
engine::Routine Controller3DExample::FireRotation(engine::Vec3 direction) {
  engine::Quat target = engine::Quat::look_rotation(direction);
  engine::Transform& self = transform();
  while ((direction - self.forward()).sqr_length() > kFacingSettled) {
    self.set_rotation(engine::slerp(self.rotation(), target, engine::mathf::clamp01(ROTATE_SPEED)));
    co_await engine::next_frame();
  }
}

// --- control switches ------------------------------------------------------------------

void Controller3DExample::EnableControls() {
  // Two switches work together: enableControls gates the fire stick and JamJoystick the move
  // stick. Setting only one leaves the other stick as it was.
  Constants::enableControls = true;
  JamJoystick = false;
}

void Controller3DExample::DisableControls() {
  Constants::enableControls = false;
  JamJoystick = true;
}

void Controller3DExample::StopPlayerAnim() {
  // Without the jam, the next update would raise "Translate" again from the move stick. The fire
  // stick stays live.
  JamJoystick = true;
  if (playerAnim) playerAnim->set_float("Translate", 0);
}

void Controller3DExample::WinAnim() {
  JamJoystick = true;
  if (playerAnim) playerAnim->set_trigger("playerVictory");
}

void Controller3DExample::UpdateWeapon(int index) {
  // A bad index or an empty slot leaves the current weapon in place.
  if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[index]) return;
  WeaponCollisionCheck* w = weapons[index].get();
  if (eventReceiver) eventReceiver->weapon = w;
  w->SetIsPlayer(true);
  w->game_object().set_active(true);
}

void Controller3DExample::EnableGun() {
  show(gun, true);
}
void Controller3DExample::DisableGun() {
  show(gun, false);
}

void Controller3DExample::TurnOnPlayerProperties() {
  if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->set_enabled(true);
  if (auto* capsule = game_object().get<engine::CapsuleCollider>()) capsule->set_enabled(true);
}

void Controller3DExample::ShowTimer() {
  show(Timer, true);
  // The countdown is the HUD's; a HUD without it starts nothing.
  if (HUD) HUD->start_routine("startTimer");
}

void Controller3DExample::CivilianHandsUp() {
  // Rebuilt on each raise, so the list holds no records from an earlier search.
  enemiesType.clear();
  for (EnemiesType* record : world().find_objects_of_type<EnemiesType>())
    enemiesType.push_back(record);
  for (const auto& ref : enemiesType) {
    EnemiesType* record = ref.get();
    if (!record) continue;
    // Drawn before the civilian test, so every record uses up one random number; moving the draw
    // below the test would change the sequence for later draws.
    int pose = world().random().range(1, 3);
    if (!record->isCivilian) continue;
    auto* health = record->game_object().get<HealthController>();
    if (!health || health->health <= 1) continue;
    if (auto* anim = record->game_object().get<engine::Animator>())
      anim->set_integer("civilianAlert", pose);
    if (auto* sprite = record->transform().find("sightviewSprite"))
      sprite->game_object().set_active(false);
  }
}

// --- idle variations -----------------------------------------------------------------------

void Controller3DExample::ChangeAnimDelay() {
  invoke("ChangeIdelAnim", 0.6f);
}

void Controller3DExample::ChangeIdelAnim() {
  int pick = world().random().range(1, 4);
  // Never the same variation twice in a row.
  if (pick == lastAnim) pick = pick % 3 + 1;
  lastAnim = pick;
  if (playerAnim) playerAnim->set_integer("idleAnim", pick);
  invoke("Reset", 0.4f);
}

void Controller3DExample::Reset() {
  if (playerAnim) playerAnim->set_integer("idleAnim", 0);
}

// --- melee handlers ----------------------------------------------------------------------------

void Controller3DExample::UpdateAttackStateMachine(bool attacking) {
  isAttacking = attacking;
  setAnimBool("Attacking", attacking);
}

void Controller3DExample::setAnimBool(const char* name, bool on) {
  if (playerAnim) playerAnim->set_bool(name, on);
}

void Controller3DExample::OnAtackStart() {
  // Leaving before isAttacking is set keeps update running when there is no animator to play the
  // swing.
  if (!playerAnim) return;
  playerAnim->set_float("IdelEmptyHandorNot", 1);
  if (eventReceiver)
    eventReceiver->enableComponent(
        static_cast<int>(AttackAnimationEventReciever::playerComponents::hammer));
  UpdateAttackStateMachine(true);
  playerAnim->set_integer("AttackType", 0);
}

void Controller3DExample::OnStabAtackStart() {
  // Counts taps refused while attacks are disabled; the first accepted one sets it back to 0.
  ++no_of_taps;
  if (!Constants::AttackEnabled) return;
  UpdateAttackStateMachine(true);
  if (playerAnim) playerAnim->set_integer("AttackType", 5);
  no_of_taps = 0;
}

void Controller3DExample::OnStrangleAtackStart() {
  engine::GameObject& root = playerAnim ? playerAnim->game_object() : game_object();
  auto* range = root.get_in_children<KillEnemyRange>();
  // With nobody in range the press is dropped before the attack state is entered, so the hero
  // keeps moving.
  if (!range || !range->EnemyInKillRange) return;
  UpdateAttackStateMachine(true);
  if (playerAnim) playerAnim->set_integer("AttackType", 6);
  range->KillEnemy(KillEnemyRange::STRANGLED);
}

void Controller3DExample::OnKickAtackStart() {
  UpdateAttackStateMachine(true);
  if (playerAnim) playerAnim->set_integer("AttackType", 1);
}

void Controller3DExample::OnDownDefenseStart() {
  UpdateAttackStateMachine(true);
  if (playerAnim) playerAnim->set_integer("AttackType", 2);
}

// Shared by all the end handlers, which exist separately so that each animation can call its own
// by name. "AttackType" keeps its last value.
void Controller3DExample::OnAtackEnd() {
  UpdateAttackStateMachine(false);
  if (playerAnim) playerAnim->set_float("AttackVal", 0);
}
void Controller3DExample::OnKickAtackEnd() {
  OnAtackEnd();
}
void Controller3DExample::OnStrangleAtackEnd() {
  OnAtackEnd();
}
void Controller3DExample::OnDownDefenseEnd() {
  OnAtackEnd();
}

int Controller3DExample::RandomKick() {
  // A draw of 50 gives 4, and 51 gives 1.
  return world().random().range(0, 100) <= 50 ? 4 : 1;
}

// --- torch, clothes, camera
// ------------------------------------------------------------------------

void Controller3DExample::enableTorchModule() {
  if (!Constants::isTourchUsing) return;
  Constants::isUsingOtherComponent = false;
  setAnimBool("isHoldingTourch", true);
  show(Torch, true);
}

void Controller3DExample::disableTorchModule() {
  // isUsingOtherComponent records that the torch is put away, which makes a second call do
  // nothing. enableTorchModule clears it, and both need isTourchUsing.
  if (!Constants::isTourchUsing || Constants::isUsingOtherComponent) return;
  show(Torch, false);
  Constants::isUsingOtherComponent = true;
  setAnimBool("isHoldingTourch", false);
}

void Controller3DExample::ChangeClothDance() {
  setAnimBool("ChangeColth", true);
}
void Controller3DExample::StopDance() {
  setAnimBool("ChangeColth", false);
}

engine::Routine Controller3DExample::MoveCamBehindPlayer() {
  lockBool = lerpCoBool = true;
  co_await engine::wait_seconds(1);
  // Clearing lockBool during the one-second wait cancels the turn before it starts.
  if (!lockBool) co_return;
  engine::Ref<engine::GameObject> pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  // Reaching 120 degrees does not end the loop; clearing lerpCoBool or losing the pivot does. Each
  // frame covers a share of the remaining angle equal to the elapsed time: at 60 frames a second,
  // a pivot at 0 first turns 2 degrees.
  while (lerpCoBool && pivot) {
    engine::Vec3 e = pivot->transform().euler_angles();
    e.y = engine::mathf::lerp_angle(e.y, 120, world().time().delta_time());
    pivot->transform().set_euler_angles(e);
    co_await engine::end_of_frame();
  }
}

// These strings are what invoke, scene buttons and animation events look up, so renaming one
// breaks its callers without a compile error. ChangeIdelAnim and Reset are also invoked by name
// from this class.
void Controller3DExample::register_methods(engine::MethodTable<Controller3DExample>& m) {
  m.add("EnableControls", &Controller3DExample::EnableControls);
  m.add("DisableControls", &Controller3DExample::DisableControls);
  m.add("ReleaseJoystick", &Controller3DExample::ReleaseJoystick);
  m.add("ReLivePlayerAnim", &Controller3DExample::ReLivePlayerAnim);
  m.add("StopPlayerAnim", &Controller3DExample::StopPlayerAnim);
  m.add("WinAnim", &Controller3DExample::WinAnim);
  m.add("UpdateWeapon", &Controller3DExample::UpdateWeapon);
  m.add("EnableGun", &Controller3DExample::EnableGun);
  m.add("DisableGun", &Controller3DExample::DisableGun);
  m.add("TurnOnPlayerProperties", &Controller3DExample::TurnOnPlayerProperties);
  m.add("ShowTimer", &Controller3DExample::ShowTimer);
  m.add("CivilianHandsUp", &Controller3DExample::CivilianHandsUp);
  m.add("ChangeAnimDelay", &Controller3DExample::ChangeAnimDelay);
  m.add("ChangeIdelAnim", &Controller3DExample::ChangeIdelAnim);
  m.add("Reset", &Controller3DExample::Reset);
  m.add("OnAtackStart", &Controller3DExample::OnAtackStart);
  m.add("OnStabAtackStart", &Controller3DExample::OnStabAtackStart);
  m.add("OnStrangleAtackStart", &Controller3DExample::OnStrangleAtackStart);
  m.add("OnKickAtackStart", &Controller3DExample::OnKickAtackStart);
  m.add("OnDownDefenseStart", &Controller3DExample::OnDownDefenseStart);
  m.add("OnAtackEnd", &Controller3DExample::OnAtackEnd);
  m.add("OnKickAtackEnd", &Controller3DExample::OnKickAtackEnd);
  m.add("OnStrangleAtackEnd", &Controller3DExample::OnStrangleAtackEnd);
  m.add("OnDownDefenseEnd", &Controller3DExample::OnDownDefenseEnd);
  m.add("enableTorchModule", &Controller3DExample::enableTorchModule);
  m.add("disableTorchModule", &Controller3DExample::disableTorchModule);
  m.add("ChangeClothDance", &Controller3DExample::ChangeClothDance);
  m.add("StopDance", &Controller3DExample::StopDance);
  m.add("MoveCamBehindPlayer", &Controller3DExample::MoveCamBehindPlayer);
  m.add("PlayerStandUp", &Controller3DExample::PlayerStandUp);
  m.add("FiringJoyStickControl", &Controller3DExample::FiringJoyStickControl);
  m.add("CivilianHandsUpEvent", &Controller3DExample::CivilianHandsUpEvent);
  m.add("ThrowSpearDisable", &Controller3DExample::ThrowSpearDisable);
  registerActionMethods(m);
}
