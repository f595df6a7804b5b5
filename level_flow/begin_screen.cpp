/*
 * Pressing the button sets the shared flags in Constants and then takes one of two ways. Ordinary
 * levels start the mission at once. The cannibals' level first runs a chain in which each step
 * starts the next: ShowPlayer, Delay, ShowCavemanDance, ShowCaveAround, CamReset, RotateCamToBack
 * and finally MissionStart. A step that finds no camera or target skips its movement but still
 * passes control on, so the mission starts in the end.
 */
#include "level_flow/begin_screen.h"

#include <cmath>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "level_flow/zombie_flyby.h"
#include "menus/main_menu_manager.h"
#include "player/follow.h"

namespace {

// A reference that resolves to nothing is skipped, so a scene can leave such a part out.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void slide_out(const engine::Ref<AnimateTweenUsingPositionArray>& panel) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(1, false, 0);
}

}  // namespace

void BeginScreen::awake() {
  invoke("ShowBeginButton", 5);
}

void BeginScreen::start() {
  // The builder may be made after the screen; it is the scene's only one.
  if (!spawnManager) spawnManager = world().find_object_of_type<TavrikSpawnManager>();
}

void BeginScreen::ShowBeginButton() {
  show(beginButtonAnimate, true);
  show(beginButton, true);
}

// A tutorial counts as finished only when its stored value is 1. On level 3, a fire extinguisher
// value of 0 hides the button and a value of 1 no longer does; a level that matches no clause
// gives false.
bool BeginScreen::pauseButtonHidden(int level) {
  return (level == 1 && PreferenceManager::getMovementtutorial() != 1) ||
         (level == Constants::fightTutorialLevel && PreferenceManager::getFighttutorial() != 1) ||
         (level == 3 && PreferenceManager::GetFireExtinguisherTutorial() != 1) ||
         (level == 4 && PreferenceManager::getcarttutorial() != 1) ||
         (level == Constants::superMoveTutorial &&
          PreferenceManager::getSuperMovetutorial() != 1) ||
         (level == Constants::MagicMoveTutoral && PreferenceManager::getMagicMovetutorial() != 1);
}

void BeginScreen::onMissionContinuePressed() {
  Constants::BeginPressed = true;
  Constants::isGameOver = true;  // on the HUD's reading: the level runs
  Constants::isLevelComplete = false;

  // The camera's target is found by object name: level 12 picks the object named "12". If several
  // match, the last one wins; if none does, camTarget keeps the value it had.
  const std::string level_name = std::to_string(Constants::Selected_Level);
  for (const auto& candidate : showEnemyLevels)
    if (engine::GameObject* o = candidate.get())
      if (o->name() == level_name) camTarget = o;

  // This level replaces the target just found, and missionStarted stays false until the chain
  // reaches MissionStart.
  if (Constants::Selected_Level == Constants::cannibalsIntro) {
    slide_out(BeginScreenPanal);
    camTarget = showCannibals;
    invoke("ShowPlayer", 1);
  } else {
    missionStarted = true;
    Constants::isContinuePressed = true;
    slide_out(BeginScreenPanal);
    startMission();
    if (Constants::Selected_Level == 3) Constants::showTruck = true;
    if (TavrikSpawnManager* builder = spawnManager.get()) builder->EnableEnemiesAndKids();
  }

  if (auto* own = game_object().get<AnimateTweenUsingPositionArray>())
    own->MoveToPostion(1, false, 0);
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
  // Both branches come here, so the mini-map shows a second after the press even while the camera
  // is still flying.
  invoke("showMinimap", 1);
}

void BeginScreen::startMission() {
  show(HudItems, true);
  // Only ever hides the button; in the other case it keeps the state it had.
  if (pauseButtonHidden(Constants::Selected_Level)) show(pauseBtn, false);
}

void BeginScreen::showMinimap() {
  Constants::miniMapReady = true;
  show(miniMap, true);
}

// --- the cannibals' fly-by -------------------------------------------------------------

void BeginScreen::setFollow(bool on) {
  if (engine::GameObject* c = cam.get())
    if (auto* follow = c->get<Follow>()) follow->set_enabled(on);
}

void BeginScreen::ShowPlayer() {
  setFollow(false);
  engine::GameObject* c = cam.get();
  engine::GameObject* view = showPlayer.get();
  if (c && view) {
    // Local values are copied, so the camera stands where the view does only if their parents have
    // the same placement.
    c->transform().set_local_position(view->transform().local_position());
    c->transform().set_local_rotation(view->transform().local_rotation());
  }
  invoke("Delay", 2);
}

void BeginScreen::Delay() {
  setFollow(false);
  ShowCavemanDance();
}

void BeginScreen::ShowCavemanDance() {
  engine::GameObject* c = cam.get();
  engine::GameObject* target = camTarget.get();
  if (c && target)
    engine::ITween::move_to(*c, {{"position", target->transform().position()}, {"time", 6.0f}});
  // Starts together with the 6 s glide, not after it, so the turn begins about 2 s into the
  // movement.
  start_routine(ShowCaveAround());
}

engine::Routine BeginScreen::ShowCaveAround() {
  co_await engine::wait_seconds(2);
  // One degree per frame, 200 degrees in all. The duration follows the frame rate: at 50 frames a
  // second the turn takes 4 s.
  for (int i = 0; i < 200; ++i) {
    co_await engine::end_of_frame();
    if (engine::GameObject* c = cam.get()) c->transform().rotate({0, 1, 0});
  }
  co_await engine::wait_seconds(1);
  CamReset();
}

void BeginScreen::CamReset() {
  engine::GameObject* c = cam.get();
  engine::GameObject* back = camReset.get();
  if (c && back)
    engine::ITween::move_to(*c, {{"position", back->transform().position()}, {"time", 3.0f}});
  // The turn back also runs alongside its glide; what starts the mission is the end of the turn,
  // not the end of the glide.
  start_routine(RotateCamToBack());
}

engine::Routine BeginScreen::RotateCamToBack() {
  // Each frame covers a share of the remaining angle equal to the frame time, so the turn slows as
  // it nears 230. From 130 degrees, a frame of 0.02 s turns it by 2 degrees. It would never land
  // exactly, hence the window of one degree either side.
  while (lerpCoBool) {
    co_await engine::end_of_frame();
    engine::GameObject* c = cam.get();
    // Losing the camera ends only the turn; the mission still starts below.
    if (!c) break;
    engine::Vec3 e = c->transform().euler_angles();
    float yaw = engine::mathf::lerp_angle(e.y, 230.0f, world().time().delta_time());
    c->transform().set_euler_angles({e.x, yaw, e.z});
    const float shown = c->transform().euler_angles().y;
    if (shown >= 229 && shown <= 231) lerpCoBool = false;
  }
  co_await engine::wait_seconds(1);
  MissionStart();
}

// Does at the end of the fly-by what the ordinary branch of onMissionContinuePressed does at once,
// and gives the camera back to Follow.
void BeginScreen::MissionStart() {
  setFollow(true);
  missionStarted = true;
  Constants::isContinuePressed = true;
  startMission();
  if (Constants::Selected_Level != Constants::playerPhonePoseLevel)
    if (TavrikSpawnManager* builder = spawnManager.get()) builder->EnableEnemiesAndKids();
}

// --- the zombie fly-by (nothing starts it) ---------------------------------------------

void BeginScreen::ShowZombies() {
  setFollow(false);
  engine::GameObject* c = cam.get();
  engine::GameObject* target = camTarget.get();
  if (!c || !target) {
    // With nothing to film, the mission start is called directly, since ZombieCamReset would not
    // be scheduled.
    invoke("MissionStart", 0);
    return;
  }
  zombie_flyby::glide_out(*c, *target, 4);
  // MissionStart follows 8 s after this point: 5 s here and 3 s in ZombieCamReset.
  invoke("ZombieCamReset", 5);
}

void BeginScreen::ZombieCamReset() {
  engine::GameObject* c = cam.get();
  engine::GameObject* back = camReset.get();
  if (c && back) zombie_flyby::glide_back(*c, *back, 4);
  invoke("MissionStart", 3);
}

// The invoke calls above find their steps by these strings, so a renamed step has to change in
// both places.
void BeginScreen::register_methods(engine::MethodTable<BeginScreen>& m) {
  m.add("ShowBeginButton", &BeginScreen::ShowBeginButton);
  m.add("onMissionContinuePressed", &BeginScreen::onMissionContinuePressed);
  m.add("MissionStart", &BeginScreen::MissionStart);
  m.add("ShowPlayer", &BeginScreen::ShowPlayer);
  m.add("ShowCavemanDance", &BeginScreen::ShowCavemanDance);
  m.add("CamReset", &BeginScreen::CamReset);
  m.add("showMinimap", &BeginScreen::showMinimap);
  m.add("Delay", &BeginScreen::Delay);
  m.add("ShowZombies", &BeginScreen::ShowZombies);
  m.add("ZombieCamReset", &BeginScreen::ZombieCamReset);
}
