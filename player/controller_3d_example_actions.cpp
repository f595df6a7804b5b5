// The hero's prop actions: tool animations the level props wait for, the
// sink, the door unlock and swing, the freeze move, the extinguisher and the
// hose, the super move's pause of the controls, story poses and the wall
// climb-over. Scene buttons and animation events call them by name.
#include <cmath>

#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/joystick.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_content/tutorial_scripts.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

namespace {

// Force given to the sink's rigidbody along the hero's forward direction when OnSinkPullEnd tears
// it loose.
constexpr float kSinkPushForce = 2000;
// Target yaw in degrees, read as an absolute world angle by OpenLockerDoor and not as an offset
// from the closed position, so each door passed there ends up facing the same way.
constexpr float kDoorOpenYaw = -90;
constexpr float kDoorUnlockSeconds = 3;
constexpr float kSuperMoveCoolDownStep = 0.1f;
constexpr int kSuperMoveCoolDownSteps = 101;

// An unset or destroyed reference is skipped, so a scene may leave these optional objects
// unassigned.
void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

// The box collider among an object's children (its own included), if any.
engine::BoxCollider* childBox(const engine::Ref<engine::GameObject>& g) {
  return g ? g->get_in_children<engine::BoxCollider>(true) : nullptr;
}

// A hidden button is left alone: its collider keeps whatever state it had, because the test comes
// before the box is looked up.
void enableChildBoxIfActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (!g || !g->active_self()) return;
  if (auto* box = childBox(g)) box->set_enabled(on);
}

}  // namespace

// --- tools --------------------------------------------------------------------------

void Controller3DExample::OnWrench() {
  if (playerAnim) playerAnim->set_trigger("Wrench");
}
void Controller3DExample::HitWithRod() {
  if (playerAnim) playerAnim->set_trigger("Rod");
}
void Controller3DExample::HitWithHammer() {
  if (playerAnim) playerAnim->set_trigger("Hammer");
}
void Controller3DExample::OnJump() {
  if (playerAnim) playerAnim->set_trigger("Jump");
}

// Filing needs both a door in reach and cuts left; with FileCutRemains at 0 the press does nothing
// and the animation does not start.
void Controller3DExample::OnFile() {
  if (!Constants::InDoorCollider || Constants::FileCutRemains <= 0) return;
  if (playerAnim) playerAnim->set_trigger("File");
}

// PullButtonPressed works as a pulse of about one second: it goes up here, and the delayed
// OnSinkPullStart lowers it through OnPullEnd. The sink itself comes off later, in OnSinkPullEnd.
// The sound plays just when a sink is in reach, while the animation and the pulse happen on any
// pull.
void Controller3DExample::OnPull() {
  if (playerAnim) playerAnim->set_trigger("Pull");
  Constants::PullButtonPressed = true;
  if (is_sink_in_hand) {
    if (pull_sink)
      pull_sink->play();
    else
      world().log().info(game_object().name() + ": no sink sound to play");
  }
  invoke("OnSinkPullStart", 1);
}

void Controller3DExample::OnSinkPullStart() {
  OnPullEnd();
}
void Controller3DExample::OnPullEnd() {
  Constants::PullButtonPressed = false;
}

// Same pulse as OnPull but two seconds long, with OnPushEnd lowering the flag.
void Controller3DExample::OnPush() {
  if (playerAnim) playerAnim->set_trigger("Push");
  Constants::PushButtonPressed = true;
  invoke("OnPushEnd", 2);
}
void Controller3DExample::OnPushEnd() {
  Constants::PushButtonPressed = false;
}

void Controller3DExample::OnSinkPullEnd() {
  // The pull animation ends here wherever it was played; only a sink the
  // hero stands at comes off.
  if (!is_sink_in_hand) return;
  // The flag and the reference are separate: the sink object can be destroyed while
  // is_sink_in_hand is still set, so the reference is resolved before use and the flag dropped if
  // nothing is left.
  engine::GameObject* sink = sinktohide.get();
  if (!sink) {
    world().log().info(game_object().name() + ": no sink to pull off");
    is_sink_in_hand = false;
    return;
  }
  // While it is a trigger the collider passes through everything; it has to be solid for the loose
  // sink to land on the floor.
  if (auto* c = sink->get<engine::Collider>()) c->is_trigger = false;
  // Detached before the force is applied, so the sink no longer follows the parent it was mounted
  // on once physics moves it.
  sink->transform().set_parent(nullptr, true);
  if (auto* body = sink->get<engine::Rigidbody>()) {
    body->add_force(transform().forward() * kSinkPushForce);
    body->use_gravity = true;
  } else {
    world().log().info(sink->name() + ": the sink has no body to fall with");
  }
  // Cleared so that a later pull animation ending away from a sink does not push this one again.
  is_sink_in_hand = false;
}

// --- the door --------------------------------------------------------------------------

void Controller3DExample::OnDoorUnlocked() {
  if (!DoorToUnlock) return;
  // The door is handed over by value, so the routine keeps the door chosen now even if
  // DoorToUnlock changes during the three-second wait.
  start_routine(DoorUnlocked(DoorToUnlock));
  if (playerAnim) playerAnim->set_trigger("File");
}

// Timeline from the press: three seconds of filing, then the sound, the freed body and the
// controls, then one more second inside OpenLockerDoor, so the swing starts about four seconds in.
engine::Routine Controller3DExample::DoorUnlocked(engine::Ref<engine::GameObject> door) {
  co_await engine::wait_seconds(kDoorUnlockSeconds);
  if (Constants::Selected_Level == Constants::KeyTutorialLevel) Constants::tutorialIncremental += 1;
  if (DoorUnLoadSound) DoorUnLoadSound->play();
  // Tested again because the door can be destroyed during the wait. The steps after this block run
  // either way, so the hero gets his controls back even without a door.
  if (door) {
    // Lifting the constraints lets physics move and turn a body that was frozen in place while the
    // door was locked.
    if (auto* body = door->get<engine::Rigidbody>())
      body->constraints = engine::RigidbodyConstraints::None;
    else
      world().log().info(door->name() + ": the door has no body to free");
    unloack_door_sound = door->get<engine::AudioSource>();
    if (!unloack_door_sound) world().log().info(door->name() + ": the door has no sound");
  }
  Constants::firsttimedoorunlocked = true;
  EnableControls();
  // The door that was unlocked swings, even if the hero has stepped away from it.
  start_routine(OpenLockerDoor(door));
}

// Turns the door a little at the end of each frame until it is within one degree of kDoorOpenYaw.
// lockBool decides whether the door swings at all, and clearing lerpCoBool from elsewhere ends the
// swing early.
engine::Routine Controller3DExample::OpenLockerDoor(engine::Ref<engine::GameObject> door) {
  co_await engine::wait_seconds(1);
  if (!lockBool) co_return;
  while (lerpCoBool) {
    co_await engine::end_of_frame();
    engine::GameObject* d = door.get();
    if (!d) break;
    engine::Vec3 e = d->transform().euler_angles();
    // The step is a share of the remaining angle, so the swing starts fast and slows down. From
    // yaw 0 a frame of 1/60 second covers 1.5 of the 90 degrees, and coming within one degree
    // takes about 4.5 seconds.
    e.y = engine::mathf::lerp_angle(e.y, kDoorOpenYaw, world().time().delta_time());
    d->transform().set_euler_angles(e);
    // The angle can read back as 270 instead of -90; delta_angle takes the wrapped difference, so
    // both count as open. A plain subtraction would give 360 and the loop would not end.
    if (std::fabs(engine::mathf::delta_angle(d->transform().euler_angles().y, kDoorOpenYaw)) < 1)
      lerpCoBool = false;
  }
  // Raised again for the next door. Between the clearing above and this line the routine does not
  // suspend, so another door swinging at the same time does not see the flag down.
  lerpCoBool = true;
}

// Plays the keypad animation and schedules the release of JamJoystick five seconds later; the jam
// itself is not set here.
void Controller3DExample::StartHacking() {
  if (playerAnim) playerAnim->set_trigger("enterdoorcode");
  start_routine(StopHacking());
}

engine::Routine Controller3DExample::StopHacking() {
  co_await engine::wait_seconds(5);
  JamJoystick = false;
}

// --- the freeze move --------------------------------------------------------------------

void Controller3DExample::FreezeEnemies() {
  // The object is activated first because MagicPartilce plays the component on it 0.8 seconds
  // later. The guards freeze at 1.3 seconds, and freezeControlReturn acts as the fallback for the
  // controls.
  if (freezeOund) freezeOund->game_object().set_active(true);
  if (playerAnim) playerAnim->set_trigger("freezeEnemy");
  invoke("MagicPartilce", 0.8f);
  invoke("DelayFreeze", 1.3f);
  if (Constants::Selected_Level == Constants::MagicMoveTutoral) Constants::isSuperPressedBtn = true;
  // The HUD took the controls away; the staff animation gives them back, but
  // it never plays while the hero hangs on a ladder, so each press also gives
  // them back on its own once.
  start_routine(freezeControlReturn(++freezePress_));
}

// Each press carries its own number. If the staff animation finishes press 1, freezeReturned_
// becomes 1 and this timer stops at the test; if press 2 gets no animation, 1 is less than 2 and
// the timer hands the controls back itself. A dead hero gets nothing back.
engine::Routine Controller3DExample::freezeControlReturn(int press) {
  co_await engine::wait_seconds(kFreezeControlSeconds);
  if (freezeReturned_ >= press || isDead) co_return;
  // The staff animation did not play for this press; it must not play late
  // and hand the controls back a second time.
  if (playerAnim) playerAnim->reset_trigger("freezeEnemy");
  DisableStaffObject();
}

void Controller3DExample::MagicPartilce() {
  if (freezeOund) freezeOund->play();
}

// The move is counted even when no guard is near. The distance is measured from where the hero
// stands now, 1.3 seconds after the press, and a guard exactly at freezeDistance is left out.
void Controller3DExample::DelayFreeze() {
  Constants::magicMoveCount += 1;
  const engine::Vec3 at = transform().position();
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (engine::distance(guard->transform().position(), at) >= freezeDistance) continue;
    if (auto* brain = guard->get<AIController>())
      brain->freeze();
    else
      world().log().info(guard->name() + ": a guard without a brain cannot freeze");
  }
}

// Reached from the staff animation or from freezeControlReturn. Recording the newest press number
// settles the earlier presses too: after presses 1 and 2, a single call stores 2 and both pending
// timers find nothing to do.
void Controller3DExample::DisableStaffObject() {
  freezeReturned_ = freezePress_;
  if (freezeOund) freezeOund->game_object().set_active(false);
  Constants::enableControls = true;
}

// --- extinguisher and hose -----------------------------------------------------------

void Controller3DExample::clearFireWithExtinguisher() {
  start_routine(decreaseExtinguisherCapacity());
  if (playerAnim) playerAnim->set_float("IdelEmptyHandorNot", 0);
  if (eventReceiver)
    eventReceiver->enableComponent(
        static_cast<int>(AttackAnimationEventReciever::playerComponents::fire_extinguisher));
  setAnimBool("clearFireWithExtinguisher", true);
  if (temp) temp->set_enabled(true);
  // Tells a pending stopFire that spraying has begun again. Release at 0 seconds and press at 0.3,
  // and the stopFire due at 0.5 finds the lock set and leaves the spray running.
  fireExtinguisher_lock = true;
}

engine::Routine Controller3DExample::decreaseExtinguisherCapacity() {
  fireExtDecreasing = true;
  while (fireExtDecreasing) co_await engine::wait_seconds(1);
}

// The lock has to be down before stopFire runs, or that call would return early and the spray
// would stay on. The half second between them is what allows a quick new press to carry on without
// a break.
void Controller3DExample::stopFireWithExtinguisher() {
  fireExtinguisher_lock = false;
  fireExtDecreasing = false;
  invoke("stopFire", 0.5f);
}

void Controller3DExample::stopFire() {
  if (fireExtinguisher_lock) return;  // pressed again meanwhile: keep spraying
  if (temp) temp->set_enabled(false);
  if (eventReceiver) eventReceiver->disable_fire_exting_E();
  setAnimBool("clearFireWithExtinguisher", false);
  if (eventReceiver) eventReceiver->disable_fire_exting_E();
}

// Simpler than the extinguisher: there is no lock and no delay, so stopFireWithHose ends the
// animation and puts the hose away in the same call.
void Controller3DExample::clearFireWithHose() {
  if (playerAnim) playerAnim->set_float("IdelEmptyHandorNot", 0);
  if (eventReceiver)
    eventReceiver->enableComponent(
        static_cast<int>(AttackAnimationEventReciever::playerComponents::hose));
  setAnimBool("clearFireWithHose", true);
}

void Controller3DExample::stopFireWithHose() {
  setAnimBool("clearFireWithHose", false);
  if (eventReceiver) eventReceiver->disable_fire_hose_E();
}

// --- the super move ----------------------------------------------------------------------

void Controller3DExample::OnSuperMoveStart() {
  if (eventReceiver) {
    // The enum value doubles as the index into playerHandComponents, so the order of the enum and
    // of that list must agree.
    const int stick = static_cast<int>(AttackAnimationEventReciever::playerComponents::candyStick);
    eventReceiver->enableComponent(stick);
    const auto slot = static_cast<std::size_t>(stick);
    // The size is tested before indexing, and an empty slot is skipped; in both cases the receiver
    // keeps its previous weapon.
    if (eventReceiver->playerHandComponents.size() > slot &&
        eventReceiver->playerHandComponents[slot])
      eventReceiver->weapon =
          eventReceiver->playerHandComponents[slot]->get_in_children<WeaponCollisionCheck>(true);
  }
  if (engine::GameObject* tutorial = world().find("Tutorial")) {
    if (auto* script = tutorial->get<tutorialScripts>(); script && script->blackScreen)
      script->blackScreen->set_active(false);
  }
  // Opens an attack state that OnSuperMoveEnd must close with false. EnableButtons guarantees that
  // after one second, even if no animation event calls OnSuperMoveEnd.
  UpdateAttackStateMachine(true);
  if (playerAnim) playerAnim->set_integer("AttackType", 3);
  invoke("EnableButtons", 1);
  // Two different pauses begin here: combo and punch come back with EnableButtons after one
  // second, while the super button waits for EnableSuperMove, about ten seconds.
  enableChildBoxIfActive(ComboButton, false);
  enableChildBoxIfActive(PunchButton, false);
  if (auto* box = childBox(SuperMoveButton)) box->set_enabled(false);
  start_routine(EnableSuperMove());
  if (playerjoystick) playerjoystick->set_enabled(false);
  show(HandAnim, false);
  if (superMoveSound) superMoveSound->play();
}

// Ends the move first, so the attack state is already closed when the punch and combo buttons
// accept touches again.
void Controller3DExample::EnableButtons() {
  OnSuperMoveEnd();
  enableChildBoxIfActive(ComboButton, true);
  enableChildBoxIfActive(PunchButton, true);
  if (playerjoystick && playerjoystick->game_object().active_self())
    playerjoystick->set_enabled(true);
}

// Undoes the start of the move: attack state, blend value and joystick. It also enables this
// controller again, in case it was switched off during the move.
void Controller3DExample::OnSuperMoveEnd() {
  UpdateAttackStateMachine(false);
  if (playerAnim) playerAnim->set_float("AttackVal", 0);
  if (playerjoystick) playerjoystick->set_enabled(true);
  set_enabled(true);
}

engine::Routine Controller3DExample::EnableSuperMove() {
  for (int i = 0; i < kSuperMoveCoolDownSteps; ++i)
    co_await engine::wait_seconds(kSuperMoveCoolDownStep);
  // The button may have been hidden or destroyed during the long wait, so it is looked at afresh
  // here.
  if (SuperMoveButton && SuperMoveButton->active_self())
    if (auto* box = childBox(SuperMoveButton)) box->set_enabled(true);
}

// --- poses and small actions -------------------------------------------------------------

void Controller3DExample::PlayerPhonePose() {
  // The pose leads into TeacherLeaveRoom, which switches on the patrol two seconds later.
  if (playerAnim) playerAnim->set_trigger("phonePose");
  invoke("TeacherLeaveRoom", 2);
}

void Controller3DExample::TeacherLeaveRoom() {
  if (auto* patrol = world().find_object_of_type<EnemyPetrol>())
    patrol->set_enabled(true);
  else
    world().log().info(game_object().name() + ": no patrol to send off");
}

void Controller3DExample::DoRobbery() {
  if (playerAnim) playerAnim->set_trigger("robbery");
}

// The cash appears just on the bank level. DisableRobberyHand applies the same test, so the two
// must change together.
void Controller3DExample::EnableRobberyHand() {
  show(robberyLeftHand, true);
  show(robberyRightHand, true);
  if (Constants::Selected_Level == Constants::bankLevel) show(cash, true);
}

void Controller3DExample::DisableRobberyHand() {
  show(robberyLeftHand, false);
  show(robberyRightHand, false);
  if (Constants::Selected_Level == Constants::bankLevel) show(cash, false);
}

// Both ends are needed before anything moves; once parented, the basket follows the hand.
void Controller3DExample::BasketPick() {
  if (!basketInScene || !basketInHand) return;
  basketInScene->transform().set_parent(&basketInHand->transform(), true);
}

// Does no throwing of its own; it gives the controls back after two seconds.
void Controller3DExample::throwBasketFn() {
  invoke("EnableControls", 2);
}

// --- the climb-over ------------------------------------------------------------------------

void Controller3DExample::OnClimb() {
  // An active agent steers the transform itself and would fight the tweens that lift the hero off
  // the mesh.
  if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->set_enabled(false);
  if (playerjoystick) playerjoystick->game_object().set_active(false);
  if (playerAnim) playerAnim->set_trigger("Climb");
  // Rises half a unit over three seconds, for example from local height 1 to 1.5. The duration
  // matches the first wait in climbforward, so the turn starts when the lift is done.
  engine::Tweens::move_local_y(game_object(), transform().local_position().y + 0.5f, 3);
  start_routine(climbforward());
}

engine::Routine Controller3DExample::climbforward() {
  co_await engine::wait_seconds(3);
  if (!ClimbDownPoint) {
    world().log().info(game_object().name() + ": no point to climb down to");
    co_return;
  }
  engine::Vec3 e = transform().euler_angles();
  // Just the yaw is taken from the point; pitch and roll stay the hero's own, so a tilted marker
  // does not tip him over.
  e.y = ClimbDownPoint->transform().euler_angles().y;
  engine::Tweens::rotate(game_object(), e, 0.5f);
  // Equals the length of the turn, so the move to the point begins after it. The final move takes
  // one more second, 4.5 in all from the press.
  co_await engine::wait_seconds(0.5);
  if (!ClimbDownPoint) co_return;
  engine::Tweens::move(game_object(), ClimbDownPoint->transform().position(), 1);
  if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->set_enabled(true);
  if (playerjoystick) playerjoystick->game_object().set_active(true);
}

// The strings are what invoke and animation events look up, so a renamed method needs its entry
// and its callers changed together, odd spellings such as MagicPartilce included. DoorUnlocked,
// OpenLockerDoor and freezeControlReturn take arguments and are started directly, without an
// entry.
void Controller3DExample::registerActionMethods(engine::MethodTable<Controller3DExample>& m) {
  m.add("OnWrench", &Controller3DExample::OnWrench);
  m.add("HitWithRod", &Controller3DExample::HitWithRod);
  m.add("HitWithHammer", &Controller3DExample::HitWithHammer);
  m.add("OnJump", &Controller3DExample::OnJump);
  m.add("OnFile", &Controller3DExample::OnFile);
  m.add("OnPull", &Controller3DExample::OnPull);
  m.add("OnSinkPullStart", &Controller3DExample::OnSinkPullStart);
  m.add("OnPullEnd", &Controller3DExample::OnPullEnd);
  m.add("OnPush", &Controller3DExample::OnPush);
  m.add("OnPushEnd", &Controller3DExample::OnPushEnd);
  m.add("OnSinkPullEnd", &Controller3DExample::OnSinkPullEnd);
  m.add("OnDoorUnlocked", &Controller3DExample::OnDoorUnlocked);
  m.add("StartHacking", &Controller3DExample::StartHacking);
  m.add("StopHacking", &Controller3DExample::StopHacking);
  m.add("FreezeEnemies", &Controller3DExample::FreezeEnemies);
  m.add("MagicPartilce", &Controller3DExample::MagicPartilce);
  m.add("DelayFreeze", &Controller3DExample::DelayFreeze);
  m.add("DisableStaffObject", &Controller3DExample::DisableStaffObject);
  m.add("clearFireWithExtinguisher", &Controller3DExample::clearFireWithExtinguisher);
  m.add("stopFireWithExtinguisher", &Controller3DExample::stopFireWithExtinguisher);
  m.add("stopFire", &Controller3DExample::stopFire);
  m.add("decreaseExtinguisherCapacity", &Controller3DExample::decreaseExtinguisherCapacity);
  m.add("setFireExtinguisherCapacity", &Controller3DExample::setFireExtinguisherCapacity);
  m.add("clearFireWithHose", &Controller3DExample::clearFireWithHose);
  m.add("stopFireWithHose", &Controller3DExample::stopFireWithHose);
  m.add("OnSuperMoveStart", &Controller3DExample::OnSuperMoveStart);
  m.add("EnableButtons", &Controller3DExample::EnableButtons);
  m.add("OnSuperMoveEnd", &Controller3DExample::OnSuperMoveEnd);
  m.add("EnableSuperMove", &Controller3DExample::EnableSuperMove);
  m.add("PlayerPhonePose", &Controller3DExample::PlayerPhonePose);
  m.add("TeacherLeaveRoom", &Controller3DExample::TeacherLeaveRoom);
  m.add("DoRobbery", &Controller3DExample::DoRobbery);
  m.add("EnableRobberyHand", &Controller3DExample::EnableRobberyHand);
  m.add("DisableRobberyHand", &Controller3DExample::DisableRobberyHand);
  m.add("BasketPick", &Controller3DExample::BasketPick);
  m.add("throwBasketFn", &Controller3DExample::throwBasketFn);
  m.add("OnClimb", &Controller3DExample::OnClimb);
  m.add("climbforward", &Controller3DExample::climbforward);
}
