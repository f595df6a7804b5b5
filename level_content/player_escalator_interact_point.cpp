/*
 * Handles the hero's foot at one end of an escalator, with `isPlayerEntryPoint` choosing the
 * branch. Two flags filter repeated contacts: `TriggerLock` turns away every enter, `LiftExitWait`
 * turns away a repeat of the main action, and calls delayed by name clear them. The entry marks
 * the escalator as ridden and starts the camera turn; the exit returns the controls and moves the
 * hero to `finalPoint`. What is known of the ride is kept on the `Escalator`, not here.
 */
#include "level_content/player_escalator_interact_point.h"

#include <cmath>

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/escalator.h"

void PlayerEscalatorInteractPoint::register_methods(
    engine::MethodTable<PlayerEscalatorInteractPoint>& m) {
  m.add("enableBoxCollider", &PlayerEscalatorInteractPoint::enableBoxCollider);
  m.add("ActivateEscalatorSteps", &PlayerEscalatorInteractPoint::ActivateEscalatorSteps);
  m.add("ExitWait_fn", &PlayerEscalatorInteractPoint::ExitWait_fn);
  m.add("TriggerLock_fn", &PlayerEscalatorInteractPoint::TriggerLock_fn);
  m.add("performEscalatorOutAction", &PlayerEscalatorInteractPoint::performEscalatorOutAction);
  m.add("releaseStep", &PlayerEscalatorInteractPoint::releaseStep);
}

void PlayerEscalatorInteractPoint::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::TAGS::PlayerFoot) || TriggerLock) return;
  if (isPlayerEntryPoint) {
    TriggerLock = true;
    // The lock lasts 1 s and the wait 3 s, so an enter 2 s after the first can pass the lock; it
    // then only locks again and starts no second camera turn.
    if (!LiftExitWait) {
      LiftExitWait = true;
      if (Escalator* e = escalator.get()) e->isPlayerOnStep = true;
      invoke("ExitWait_fn", kExitWait);
      start_routine(turnCamera());
    }
    invoke("TriggerLock_fn", kTriggerLock);
    return;
  }
  if (LiftExitWait) return;
  // Cleared by the `ExitWait_fn` call that performEscalatorOutAction queues, so the exit runs at
  // most once in 3 s.
  LiftExitWait = true;
  performEscalatorOutAction();
}

void PlayerEscalatorInteractPoint::performEscalatorOutAction() {
  invoke("ExitWait_fn", kExitWait);
  escalator_ride::carry(world(), &game_object());
  escalator_ride::hero_controls(world(), true);
  Escalator* e = escalator.get();
  if (e) e->isPlayerOnStep = false;
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  // A hero who is already being tweened is left to that tween, so two moves do not compete for his
  // position.
  if (hero && finalPoint && !engine::ITween::is_tweening(*hero))
    engine::ITween::move_to(*hero, {{"position", finalPoint->transform().position()},
                                    {"time", kStepOntoFinal},
                                    {"easetype", "linear"}});
  enable_boxes(false);
  if (e) e->isStepOccupied = false;
  invoke("releaseStep", kReleaseStep);
}

void PlayerEscalatorInteractPoint::releaseStep() {
  if (Escalator* e = escalator.get()) e->isStepOccupied = false;
}

void PlayerEscalatorInteractPoint::on_trigger_exit(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::TAGS::PlayerFoot)) return;
  TriggerLock = true;
  if (!isPlayerEntryPoint) {
    enable_boxes(true);
    escalator_ride::carry(world(), nullptr);
  } else if (Escalator* e = escalator.get(); !e || !e->isStepOccupied) {
    escalator_ride::carry(world(), nullptr);
  }
  invoke("TriggerLock_fn", kTriggerLock);
}

// Can only switch boxes on. With `solid_only` the trigger boxes are passed over and keep their
// state.
void PlayerEscalatorInteractPoint::enable_boxes(bool solid_only) {
  for (engine::BoxCollider* box : game_object().get_all<engine::BoxCollider>())
    if (!solid_only || !box->is_trigger) box->set_enabled(true);
}

void PlayerEscalatorInteractPoint::enableBoxCollider() {
  if (auto* box = game_object().get<engine::BoxCollider>()) box->set_enabled(true);
}

void PlayerEscalatorInteractPoint::ActivateEscalatorSteps(bool on) {
  Escalator* e = escalator.get();
  if (!e) return;
  for (auto& step : e->Steps)
    if (step)
      if (auto* box = step->get<engine::BoxCollider>()) box->set_enabled(on);
}

// Eases the pivot's yaw by a share of the angle left equal to the frame time: with 90 degrees to
// go and a 0.02 s frame it turns 1.8. The steps shrink as it nears, so within 1 degree counts as
// arrived. Clearing `lockBool` also ends the turn.
engine::Routine PlayerEscalatorInteractPoint::turnCamera() {
  engine::GameObject* pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  co_await engine::next_frame();
  while (lockBool && pivot) {
    engine::Vec3 e = pivot->transform().local_euler_angles();
    // The difference is taken round the circle: 359.5 and 0 are half a degree apart.
    if (std::abs(engine::mathf::delta_angle(e.y, PlayerCameraAngle)) <= 1) break;
    e.y = engine::mathf::lerp_angle(e.y, PlayerCameraAngle, world().time().delta_time());
    pivot->transform().set_local_euler_angles(e);
    co_await engine::next_frame();
  }
}
