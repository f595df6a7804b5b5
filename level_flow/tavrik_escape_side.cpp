// The objectives' side operations that scenes bind to buttons and animation
// events: the lion show-around of the camera, the win camera and zoom, the
// jail sequence, the search-light detail screen, pause and resume steps and
// the key button's door opening. Each looked-up object that is missing skips
// its step with one log line.
#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/new_guiding_arrow.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace {

constexpr float kShowAroundSeconds = 6;
constexpr float kTurnBackAfter = 2;
constexpr float kReturnSeconds = 3;
constexpr float kBackYaw = 180;
constexpr float kWinFieldOfView = 27;
constexpr float kJailWaitSeconds = 12;

void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

// The band runs from 179 to 181 because a lerp by frame time closes in on its target without
// landing on it. The yaw must be read as a positive angle: the same heading given as -180 would
// not count.
bool yawIsBack(float yaw) {
  return yaw >= kBackYaw - 1 && yaw <= kBackYaw + 1;
}

// One step of a yaw turn towards `target` keeping pitch and roll.
float turnYaw(engine::Transform& t, float target, float factor) {
  engine::Vec3 e = t.euler_angles();
  // With frame time as the factor, the step is a share of the angle left, so the turn slows
  // towards its end. From 90 to 180 at 0.02 seconds a frame the first step is 1.8 degrees, and
  // getting within one degree takes about four and a half seconds.
  e.y = engine::mathf::lerp_angle(e.y, target, factor);
  t.set_euler_angles(e);
  return t.euler_angles().y;
}

}  // namespace

// --- the lion show-around ------------------------------------------------------------

void TavrikEscape::ShowLion() {
  tutorialScripts::isLionSeen = true;
  if (!cam) {
    world().log().info(game_object().name() + ": no camera to show the lion with");
    return;
  }
  if (auto* follow = cam->get<Follow>()) follow->set_enabled(false);
  // The spot to return to must be taken before Delay starts the move; CamReset later reads it as
  // the goal of the way back.
  if (camReset) {
    camReset->transform().set_position(cam->transform().position());
    camReset->transform().set_rotation(cam->transform().rotation());
  } else {
    world().log().info(game_object().name() + ": no place to bring the camera back to");
  }
  Delay();
}

// Waits for nothing, despite its name: the move starts in the same call. Switching Follow off here
// also covers a start by name, without ShowLion before it.
void TavrikEscape::Delay() {
  if (!cam) return;
  if (auto* follow = cam->get<Follow>()) follow->set_enabled(false);
  ShowLionCameraMove();
}

void TavrikEscape::ShowLionCameraMove() {
  if (!cam) return;
  if (camTarget)
    engine::ITween::move_to(*cam, camTarget->transform().position(), kShowAroundSeconds);
  else
    world().log().info(game_object().name() + ": no camera target to show");
  // Scheduled even when there is no camTarget, since CamReset leads to the routine that switches
  // Follow on again. The string must match the name in registerSideMethods.
  invoke("CamReset", kTurnBackAfter);
}

void TavrikEscape::CamReset() {
  if (!cam) return;
  if (camReset) {
    // The way back replaces the way out, which would otherwise still be
    // pulling the camera for another four seconds.
    engine::ITween::stop(*cam);
    engine::ITween::move_to(*cam, camReset->transform().position(), kReturnSeconds);
  }
  // Outside the camReset check: without a saved place the camera still has to be turned and given
  // back to Follow. The turn runs alongside the three-second move.
  start_routine(RotateCamToBack());
}

engine::Routine TavrikEscape::RotateCamToBack() {
  lerpCoBool = true;
  lockBool = true;
  while (lerpCoBool) {
    co_await engine::end_of_frame();
    if (!cam) co_return;
    if (yawIsBack(turnYaw(cam->transform(), kBackYaw, world().time().delta_time())))
      lerpCoBool = false;
  }
  co_await engine::wait_seconds(1);
  if (guidingArrow) guidingArrow->set_enabled(false);
  if (cam)
    if (auto* follow = cam->get<Follow>()) follow->set_enabled(true);
}

// --- win camera and zoom ----------------------------------------------------------------

engine::Routine TavrikEscape::WinCamera() {
  engine::Ref<engine::GameObject> pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  if (!pivot) world().log().info(game_object().name() + ": no camera pivot for the win camera");
  while (true) {
    co_await engine::end_of_frame();
    // isWinCam picks what a run does. Started with it false, the routine sets it on the next frame
    // and ends without turning anything. Started with it true, it turns the pivot until the yaw is
    // within a degree of 180, clears the flag, and a frame later sets it again and ends.
    // WinCamera_lerp shares the flag, so the zoom finishing also ends this turn.
    if (!isWinCam) {
      isWinCam = true;
      co_return;
    }
    if (!pivot) continue;
    if (yawIsBack(turnYaw(pivot->transform(), kBackYaw, world().time().delta_time())))
      isWinCam = false;
  }
}

engine::Routine TavrikEscape::WinCamera_lerp() {
  engine::Camera* main = engine::Camera::main(world());
  if (!main) {
    world().log().info(game_object().name() + ": no main camera to zoom");
    co_return;
  }
  engine::Ref<engine::Camera> camera = main;
  while (true) {
    co_await engine::end_of_frame();
    if (!isWinCam || !camera) co_return;
    // The same easing as the yaw turn: from 60 at 0.02 seconds a frame the first step gives 59.34,
    // and the value nears 27 without reaching it. That is why anything under 28 counts as done.
    camera->field_of_view =
        engine::mathf::lerp(camera->field_of_view, kWinFieldOfView, world().time().delta_time());
    if (camera->field_of_view < kWinFieldOfView + 1) isWinCam = false;
  }
}

engine::Routine TavrikEscape::level_complete_on_enemies_killed() {
  while (true) {
    // Tested before the first wait, so a goal already met acts at once; otherwise the count is
    // polled, and the last kill may go unnoticed for up to a second.
    if (Constants::enemieskilledinSession >= Constants::totalEnemies) {
      if (Controller3DExample* hero = controller()) hero->StopPlayerAnim();
      co_return;
    }
    co_await engine::wait_seconds(1);
  }
}

// --- jail and search light ------------------------------------------------------------------

engine::Routine TavrikEscape::OnDetailScreenContinue() {
  show(Strangling_button, false);
  if (SearchLightDetailPanel) SearchLightDetailPanel->MoveToPostion(1);
  Methods::resumeGame();
  // The enemies are gathered before the wait, and these same ones are switched off after it. One
  // that appears during the twelve seconds is left alone, and one destroyed by then is skipped by
  // the test in the later loop.
  std::vector<engine::Ref<engine::GameObject>> guards;
  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    guards.emplace_back(g);
    if (auto* brain = g->get<AIController>()) {
      brain->isNeedToChase = true;
      brain->isAlert = true;
    }
  }
  co_await engine::wait_seconds(kJailWaitSeconds);
  show(FadeIn, true);
  auto* agent = game_object().get<engine::NavMeshAgent>();
  if (agent) agent->set_enabled(false);
  // The parent is moved to the jail and the hero's own offset is then zeroed, which puts the hero
  // exactly on the mark. An offset left at, say, (2, 0, 1) would keep the hero that far from it in
  // the parent's frame.
  if (Level2playerJailPos && transform().parent())
    transform().parent()->set_position(Level2playerJailPos->transform().position());
  transform().set_local_position({});
  transform().set_local_euler_angles({});
  if (guidingArrow) guidingArrow->transform().set_local_position({0.18f, 1.9f, 0});
  if (auto* follow = world().find_object_of_type<Follow>())
    follow->transform().set_local_euler_angles({});
  if (orbitCamera && Level2JailCameraPos)
    orbitCamera->transform().set_local_position(Level2JailCameraPos->transform().local_position());
  show(BribeButton, true);
  for (auto& g : guards)
    if (g) g->set_active(false);
  show(BribedEnemy, true);
  co_await engine::wait_seconds(1);
  if (agent) agent->set_enabled(true);
}

// The panel comes in after one second and PauseGame waits one more, so the game stops two seconds
// after the start. OnDetailScreenContinue later moves the panel to its other position and resumes.
engine::Routine TavrikEscape::SearchLightFunctionality() {
  if (auto* stick = world().find_object_of_type<engine::Joystick>()) stick->set_enabled(false);
  co_await engine::wait_seconds(1);
  if (SearchLightDetailPanel) SearchLightDetailPanel->MoveToPostion(0);
  start_routine(PauseGame());
}

engine::Routine TavrikEscape::PauseGame() {
  co_await engine::wait_seconds(1);
  Methods::pauseGame();
}

// --- pause, resume and tutorials ---------------------------------------------------------------

void TavrikEscape::ResumeGame() {
  if (EquipPanel) EquipPanel->MoveToPostion(1);
  Methods::resumeGame();
  cam_tutorial();
}

// The CameraTutorial flag makes this a one-time step: it is cleared even when the holder or its
// script is not found, so a later call does nothing until the flag is set again.
void TavrikEscape::cam_tutorial() {
  if (CameraTutorial) {
    engine::GameObject* holder = world().find_with_tag("CameraTutorial");
    auto* tutorial = holder ? holder->get<tutorialScripts>() : nullptr;
    if (tutorial)
      tutorial->set_enabled(true);
    else
      world().log().info(game_object().name() + ": no camera tutorial to start");
  }
  CameraTutorial = false;
}

// --- doors, keys, the win and small steps
// -----------------------------------------------------------

void TavrikEscape::DelayDoorOpen() {
  Controller3DExample* hero = controller();
  if (!hero) return;
  if (!hero->DoorToUnlock) {
    // Nothing to unlock: the key press must not leave the stick jammed.
    hero->EnableControls();
    return;
  }
  hero->JamJoystick = true;
  hero->OnDoorUnlocked();
}

void TavrikEscape::DoorOpenEvent() {
  // A press away from any door keeps the button: the key is still to be used.
  Controller3DExample* hero = controller();
  if (hero && !hero->DoorToUnlock) return;
  show(keyButton, false);
}

void TavrikEscape::DelayWin() {
  if (auto* hud = world().find_object_of_type<HudScript>())
    hud->lvlComplete();
  else
    world().log().info(game_object().name() + ": no HUD to end the level on");
}

void TavrikEscape::DelayOffDigitalLocker() {
  show(digitalLockerInfo, false);
}

void TavrikEscape::ShowPlayerLuggage() {
  if (engine::Animator* animator = heroAnimator()) animator->set_trigger("luggageOnHead");
}

void TavrikEscape::ArrowUp() {
  if (ArrowObject) {
    engine::Vec3 p = ArrowObject->transform().local_position();
    ArrowObject->transform().set_local_position({p.x, 12, p.y});
  }
  show(firingJoystick, false);
}

// The number is stored as the threshold, not dealt as damage, and reaches just the enemies tagged
// at the time of the call.
void TavrikEscape::updateEnemiesThreshould(int damage) {
  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = g->get<AIController>()) brain->runThreshold = static_cast<float>(damage);
}

engine::Routine TavrikEscape::Remove_Dragon_Fire() {
  show(SecondCamera, true);
  co_await engine::wait_seconds(2);
  // Looked up after the wait, so fires lit in the first two seconds are put out too. The second
  // camera goes off at four seconds.
  for (engine::GameObject* fire : world().find_all_with_tag("DragonFire")) fire->set_active(false);
  co_await engine::wait_seconds(2);
  show(SecondCamera, false);
}

// The strings are what invoke and the scenes use to find a method, so renaming one here must be
// matched there.
void TavrikEscape::registerSideMethods(engine::MethodTable<TavrikEscape>& m) {
  m.add("WinCamera_lerp", &TavrikEscape::WinCamera_lerp);
  m.add("WinCamera", &TavrikEscape::WinCamera);
  m.add("ShowPlayerLuggage", &TavrikEscape::ShowPlayerLuggage);
  m.add("DoorOpenEvent", &TavrikEscape::DoorOpenEvent);
  m.add("ShowLion", &TavrikEscape::ShowLion);
  m.add("ShowLionCameraMove", &TavrikEscape::ShowLionCameraMove);
  m.add("CamReset", &TavrikEscape::CamReset);
  m.add("level_complete_on_enemies_killed", &TavrikEscape::level_complete_on_enemies_killed);
  m.add("DelayOffDigitalLocker", &TavrikEscape::DelayOffDigitalLocker);
  m.add("ArrowUp", &TavrikEscape::ArrowUp);
  m.add("SearchLightFunctionality", &TavrikEscape::SearchLightFunctionality);
  m.add("PauseGame", &TavrikEscape::PauseGame);
  m.add("DelayDoorOpen", &TavrikEscape::DelayDoorOpen);
  m.add("DelayWin", &TavrikEscape::DelayWin);
  m.add("cam_tutorial", &TavrikEscape::cam_tutorial);
  m.add("ResumeGame", &TavrikEscape::ResumeGame);
  m.add("updateEnemiesThreshould", &TavrikEscape::updateEnemiesThreshould);
  m.add("OnDetailScreenContinue", &TavrikEscape::OnDetailScreenContinue);
  m.add("hideKey", &TavrikEscape::hideKey);
  m.add("Remove_Dragon_Fire", &TavrikEscape::Remove_Dragon_Fire);
  m.add("Delay", &TavrikEscape::Delay);
  m.add("RotateCamToBack", &TavrikEscape::RotateCamToBack);
}
