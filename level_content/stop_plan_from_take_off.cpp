/*
 * Runs the control tower scene as chains of delayed calls. update polls three hints; each one
 * turns the controls off and starts a chain whose last call turns them on again. The two tower
 * moves share fadeAway, moveHero and FadeOutt, while the plane scene has its own chain from
 * ShowPlaneMiniCine to EnableControlsAfterDelay. The links are method names passed to invoke, so
 * they must match the entries in register_methods.
 */
#include "level_content/stop_plan_from_take_off.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/guard_alert.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

void StopPlanFromTakeOff::start() {
  if (Constants::Selected_Level != kLevel) game_object().set_active(false);
}

void StopPlanFromTakeOff::controls(bool on) {
  if (Controller3DExample* c = playerController.get())
    on ? c->EnableControls() : c->DisableControls();
}

void StopPlanFromTakeOff::update() {
  // In this order, so targets that meet in one frame go in, stop the plane, and out.
  if (level_ending::goal_reached(hintTargetToEnterControlTower))
    fadeAway("PlayerEnterInControlTower");
  if (level_ending::goal_reached(hintTargetToStopPlan)) {
    controls(false);
    if (engine::Animator* a = playerAnimator.get()) a->set_trigger("playerStopPlanFromtakeOff");
    // Counted from this hint, the plane is shown at 0.7 s and moves from 0.8 s to 10.7 s, the
    // window closes at 12.7 s and the controls return at 13.7 s.
    invoke("ShowPlaneMiniCine", 0.7f);
  }
  if (level_ending::goal_reached(hintTargetToExitControlTower)) {
    fadeAway("PlayerExitFromControlTower");
    // The guards are alerted at once, 2 s before the hero is put outside.
    guard_alert::alert_every_guard(world());
  }
  // Scaled by frame time: at speed 20 a frame of 0.02 s moves the plane 0.4 units.
  if (allowPlanToTakeOff)
    if (engine::GameObject* p = plan.get())
      p->transform().translate(engine::Vec3::forward() *
                               (plantakeOffSpeed * world().time().delta_time()));
}

void StopPlanFromTakeOff::fadeAway(const char* then) {
  controls(false);
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::black(), kFade);
  // The move comes at 2 s and FadeOutt 1 s later, so the controls are back 3 s after the hint, as
  // the fade to clear begins.
  invoke(then, 2);
}

void StopPlanFromTakeOff::moveHero(const engine::Ref<engine::GameObject>& to, float farClip) {
  if (engine::Camera* cam = playerCam.get()) cam->far_clip_plane = farClip;
  engine::NavMeshAgent* agent = playerAgent.get();
  // The agent is off while the position is written, so that it does not steer the hero from where
  // it last had him; it comes back on even when the hero or the spot is missing.
  if (agent) agent->set_enabled(false);
  engine::GameObject* hero = playerObj.get();
  if (engine::GameObject* spot = to.get(); hero && spot)
    hero->transform().set_position(spot->transform().position());
  if (agent) agent->set_enabled(true);
  invoke("FadeOutt", 1);
}

void StopPlanFromTakeOff::PlayerEnterInControlTower() {
  moveHero(controlTowerEnterTarget, kInsideClip);
}

void StopPlanFromTakeOff::PlayerExitFromControlTower() {
  moveHero(controlTowerExitTarget, kOutsideClip);
}

void StopPlanFromTakeOff::FadeOutt() {
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::clear(), kFade);
  controls(true);
}

void StopPlanFromTakeOff::ShowPlaneMiniCine() {
  level_ending::show(buttons, false);
  level_ending::show(plan, true);
  invoke("AllowPlanToTakeOff", 0.1f);
  invoke("CanclePlanTakeOff", kPlaneScene);
}

void StopPlanFromTakeOff::AllowPlanToTakeOff() {
  allowPlanToTakeOff = true;
  level_ending::show(showPlantakeOffUiWindow, true);
}

void StopPlanFromTakeOff::CanclePlanTakeOff() {
  allowPlanToTakeOff = false;
  if (engine::Animator* a = playerAnimator.get()) a->set_trigger("playerTargetAchieve");
  invoke("DisbalePlaneMiniCine", 2);
}

void StopPlanFromTakeOff::DisbalePlaneMiniCine() {
  level_ending::show(showPlantakeOffUiWindow, false);
  level_ending::show(buttons, true);
  invoke("EnableControlsAfterDelay", 1);
}

void StopPlanFromTakeOff::EnableControlsAfterDelay() {
  controls(true);
}
