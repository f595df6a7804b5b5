/*
 * Runs a ride as a chain of steps, each arming the next. MoveLift picks the two floors and sends
 * the hero towards the car; update watches the distance and, once he is in, hangs him on the car
 * and queues MoveLiftToTargetFloor. The tween's end calls LiftTweenEnded, which queues
 * LiftReachSpecificFloor to undo what MoveLift took away. The steps share targetFloor and lift, so
 * both must stay unchanged until arrival.
 */
#include "level_content/player_lift_controller.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/lift_controller.h"
#include "player/controller_3d_example.h"

namespace {

constexpr float kWalkInSpeed = 3;
constexpr float kInsideCar = 1;
constexpr float kSettleSeconds = 1;
constexpr float kLiftCamDelay = 0.2f;
constexpr float kArrivalWait = 3;
constexpr float kSlowDownDelay = 1;

void show(engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

// The strings passed to invoke and to the tween are looked up by these names, so a renamed method
// must change in both places.
void PlayerLiftController::register_methods(engine::MethodTable<PlayerLiftController>& m) {
  m.add("MoveLift", &PlayerLiftController::MoveLift);
  m.add("MoveLiftToTargetFloor", &PlayerLiftController::MoveLiftToTargetFloor);
  m.add("ShowLiftCam", &PlayerLiftController::ShowLiftCam);
  m.add("LiftReachSpecificFloor", &PlayerLiftController::LiftReachSpecificFloor);
  m.add("LiftTweenEnded", &PlayerLiftController::LiftTweenEnded);
  m.add("MoveLiftFast", &PlayerLiftController::MoveLiftFast);
  m.add("MoveLiftSlow", &PlayerLiftController::MoveLiftSlow);
  m.add("FloorOn", &PlayerLiftController::FloorOn);
  m.add("FloorOff", &PlayerLiftController::FloorOff);
  m.add("ButtonsStatus", &PlayerLiftController::ButtonsStatus);
  m.add("ColliderOnOff", &PlayerLiftController::ColliderOnOff);
}

engine::GameObject* PlayerLiftController::floor_named(const std::string& name) const {
  // No parent and no child of that name both give null, which MoveLift answers by cancelling the
  // ride.
  if (!floorParent) return nullptr;
  engine::Transform* t = floorParent->transform().find(name);
  return t ? &t->game_object() : nullptr;
}

void PlayerLiftController::carpet_layer(int layer) {
  if (!lift) return;
  if (engine::Transform* t = lift->transform().find("carpet")) t->game_object().set_layer(layer);
}

void PlayerLiftController::controls(bool on) {
  if (Controller3DExample* c = playerController.get()) {
    c->set_enabled(on);
    if (on)
      c->EnableControls();
    else
      c->DisableControls();
  }
}

void PlayerLiftController::MoveLift() {
  // While floorSelected keeps its default, both refs stay as they were, so floors assigned
  // directly still work.
  if (floorSelected != "NotSelected") {
    targetFloor = floor_named(floorSelected);
    lift = floor_named(currentFloor);
  }
  if (!targetFloor || !lift) {
    // A level that names no floor has no car to walk into: the doors close
    // again on their own and the hero keeps his controls. Nothing was taken
    // from him yet, so the landing's volume stays on and does not feel him
    // walk in again while he stands in it.
    ButtonsStatus(true);
    show(arrow, true);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->set_enabled(true);
    controls(true);
    return;
  }
  show(arrow, false);
  ColliderOnOff(false);
  controls(false);
  // Assigning replaces the whole constraint set: height is held here, and arrival swaps it for
  // FreezeRotation.
  if (engine::Rigidbody* body = playerRigidbody.get())
    body->constraints = engine::RigidbodyConstraints::FreezePositionY;
  carpet_layer(kCarpetRidingLayer);
  engine::Transform& hero = transform();
  engine::Vec3 toCar = lift->transform().position() - hero.position();
  // Height is dropped so that he turns about the vertical axis alone and does not lean towards a
  // car origin above or below his.
  toCar.y = 0;
  // Standing on the spot leaves no direction to face; the squared limit of 1e-6 means a distance
  // of 0.001.
  if (toCar.sqr_length() > 1e-6f) hero.set_rotation(engine::Quat::look_rotation(toCar));
  if (auto* anim = game_object().get<engine::Animator>())
    anim->set_float("Translate", kWalkInSpeed);
  if (engine::NavMeshAgent* agent = playerAgent.get()) {
    agent->set_enabled(true);
    agent->set_destination(lift->transform().position());
  }
  isPlayerEntering = true;
}

void PlayerLiftController::update() {
  if (!isPlayerEntering) return;
  engine::NavMeshAgent* agent = playerAgent.get();
  // With no agent there is no distance to wait for, and he counts as inside at once.
  if (agent && agent->remaining_distance() >= kInsideCar) return;
  // Cleared first so the boarding below happens once per ride.
  isPlayerEntering = false;
  if (agent) agent->set_enabled(false);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_float("Translate", 0);
  // Hanging the carrier on the car makes the ride move him; true keeps his place in the world at
  // the switch.
  if (engine::GameObject* carrier = playerGrandParent.get())
    if (lift) carrier->transform().set_parent(&lift->transform(), true);
  invoke("MoveLiftToTargetFloor", kSettleSeconds);
}

void PlayerLiftController::MoveLiftToTargetFloor() {
  if (!lift || !targetFloor) return;
  if (engine::AudioSource* s = liftMoveSFX.get()) s->play();
  ButtonsStatus(false);
  show(FwdButton, true);
  // Default values give 10 * 1 = 10 s at a steady pace. The tween sits on the car, so
  // oncompletetarget sends the callback back to this object.
  engine::ITween::move_to(*lift, {{"position", targetFloor->transform().position()},
                                  {"time", upTime * static_cast<float>(fastForwardLiftSpeed)},
                                  {"easetype", "linear"},
                                  {"oncomplete", "LiftTweenEnded"},
                                  {"oncompletetarget", &game_object()}});
  invoke("ShowLiftCam", kLiftCamDelay);
}

void PlayerLiftController::ShowLiftCam() {
  show(liftCam, true);
  show(playerCam, false);
}

void PlayerLiftController::LiftTweenEnded() {
  show(liftCam, false);
  show(playerCam, true);
  if (engine::AudioSource* s = liftMoveSFX.get()) s->stop();
  invoke("LiftReachSpecificFloor", kArrivalWait);
}

void PlayerLiftController::LiftReachSpecificFloor() {
  show(arrow, true);
  show(FwdButton, false);
  ButtonsStatus(true);
  ColliderOnOff(true);
  invoke("MoveLiftSlow", kSlowDownDelay);
  // Landing doors are found by name: the child of liftDoor must be called the same as the target
  // floor.
  if (liftDoor && targetFloor)
    if (engine::Transform* t = liftDoor->transform().find(targetFloor->name()))
      if (auto* landing = t->game_object().get<LiftController>())
        landing->start_routine(landing->OpenLiftDoors());
  if (engine::Rigidbody* body = playerRigidbody.get())
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  if (engine::GameObject* carrier = playerGrandParent.get())
    carrier->transform().set_parent(nullptr, true);
  if (engine::NavMeshAgent* agent = playerAgent.get()) agent->set_enabled(true);
  controls(true);
  carpet_layer(kCarpetIdleLayer);
}

void PlayerLiftController::MoveLiftFast() {
  world().time().set_time_scale(2);
}

void PlayerLiftController::MoveLiftSlow() {
  world().time().set_time_scale(1);
}

// Below its threshold a control is left as it is, neither shown nor hidden: on level 8 the gun
// switch stays untouched, on level 9 it follows status.
void PlayerLiftController::ButtonsStatus(bool status) {
  for (auto& b : buttonList) show(b, status);
  const int level = Constants::Selected_Level;
  if (Constants::superMoveTutorial < level) show(firingJoystick, status);
  if (level > 8) show(gunSwitchButton, status);
  if (Constants::MagicMoveTutoral < level) show(superMoveButton, status);
}

void PlayerLiftController::ColliderOnOff(bool status) {
  for (auto& c : floorsCollider)
    if (engine::Collider* collider = c.get()) collider->set_enabled(status);
}
