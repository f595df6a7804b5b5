/*
 * Runs the movement and fight lessons as coroutines that show a hint, wait for a counter and show
 * the next hint. on_enable picks the lesson from the level and its saved flag; once the flag is
 * stored, the lesson no longer starts. Both are paced by Constants::tutorialIncremental, which is
 * raised from outside, up to 3 for moving and up to 5 for fighting. The helpers for hints and
 * messages skip empty references, so a missing hint does not stop a lesson.
 */
#include "level_content/tutorial_scripts.h"

// A lesson's wait checks its condition at the end of each frame, after the
// frame's contacts and kills have raised the counters.

#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "engine/input/orbit_camera.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text.h"
#include "level_content/interior_on_off.h"
#include "menus/services/ga_manager.h"
#include "player/controller_3d_example.h"

void tutorialScripts::reset_level_statics() {
  climbStep = 0;
  huntSteps = 0;
  isLion = true;
  isLionSeen = false;
  playerHasFlameThrower = false;
  guardRunTowardsPlayer = false;
}

void tutorialScripts::start() {
  if (!Player) Player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
}

void tutorialScripts::on_enable() {
  // The lookup is repeated here because on_enable can run before start.
  if (!Player) Player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  const int level = Constants::Selected_Level;
  if (level == Constants::MovementTutorial && PreferenceManager::getMovementtutorial() != 1) {
    cameraOrbit(false);
    start_routine(movementLesson());
    // Looking this up after the lesson has started is still in time: movementFinish is what uses
    // it, and at least a second passes before that runs.
    if (engine::GameObject* interiors = world().find("InteriorOnOff"))
      interiorOnOff = interiors->get<InteriorOnOff>();
    show(sneakPad, false);
  } else if (level == Constants::fightTutorialLevel && PreferenceManager::getFighttutorial() != 1) {
    hideMessage();
    start_routine(fightLesson(true));
  } else if (level == Constants::fireExtinguisherTutorial) {
    // The extinguisher volumes' counter starts at 333, above every level.
    PreferenceManager::SetFireExtinguisherTutorial();
  } else if (level == Constants::pipeTutorialLevel && PreferenceManager::getcarttutorial() != 1) {
    // Marked as done on entering the level, with no lesson started from here.
    PreferenceManager::setcarttutorial();
  }
}

// --- small helpers ---------------------------------------------------------------------

void tutorialScripts::show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void tutorialScripts::stopTweens(const engine::Ref<engine::GameObject>& object) {
  // The hint tweens loop without end, so hiding a hint is not the same as stopping its motion.
  if (engine::GameObject* o = object.get()) engine::ITween::stop(*o);
}

// Passing a single space blanks the message but leaves its object on, whereas hideMessage turns
// the object off.
void tutorialScripts::say(const std::string& text) {
  if (engine::Text* msg = TutorialMsg.get()) {
    msg->text = text;
    msg->game_object().set_active(true);
  }
}

void tutorialScripts::hideMessage() {
  if (engine::Text* msg = TutorialMsg.get()) msg->game_object().set_active(false);
}

// Looks for the hero again while the reference is empty. The result is null when there is no hero
// or he has no controller, and callers such as jam then do nothing.
Controller3DExample* tutorialScripts::heroController() {
  if (!Player) Player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  return Player ? Player->get<Controller3DExample>() : nullptr;
}

void tutorialScripts::jam(bool on) {
  if (Controller3DExample* c = heroController()) c->JamJoystick = on;
}

// Moves one local axis to the coordinate given, not by that distance, in 1 s, then starts over
// from the beginning. It ignores the time scale, so the hint keeps moving in a paused game.
void tutorialScripts::bob(engine::GameObject* hint, const char* axis, float to) {
  if (!hint) return;
  engine::ITween::move_to(*hint, {{axis, to},
                                  {"time", 1.0f},
                                  {"islocal", true},
                                  {"easetype", "linear"},
                                  {"looptype", "loop"},
                                  {"ignoretimescale", true}});
}

void tutorialScripts::rock(engine::GameObject* hint) {
  if (!hint) return;
  engine::ITween::rotate_to(*hint, {{"z", 5.0f},
                                    {"time", 1.0f},
                                    {"islocal", true},
                                    {"easetype", "linear"},
                                    {"looptype", "loop"},
                                    {"ignoretimescale", true}});
}

void tutorialScripts::report(const std::string& step) {
  GAManager::Instance()->LogDesignEvent(step);
}

void tutorialScripts::cameraOrbit(bool on) {
  // Found on first use and kept for later calls.
  if (!camFollow) camFollow = world().find_object_of_type<engine::OrbitCamera>(true);
  if (engine::OrbitCamera* orbit = camFollow.get()) orbit->set_enabled(on);
}

void tutorialScripts::circleAround(engine::GameObject* hand, float degrees) {
  if (!hand || !rotateAround) return;
  hand->transform().rotate_around(rotateAround->transform().position(), engine::Vec3::forward(),
                                  degrees);
}

engine::Routine tutorialScripts::blinkArrow() {
  // The arrow ends visible after 2.1 s: 0.1 s of lead, then twice 0.5 s off and 0.5 s on. The
  // joystick step runs beside it and does not wait.
  co_await engine::wait_seconds(0.1);
  for (int i = 0; i < 2; ++i) {
    show(playerArrow, false);
    co_await engine::wait_seconds(0.5);
    show(playerArrow, true);
    co_await engine::wait_seconds(0.5);
  }
}

// --- the attack hint --------------------------------------------------------------------

void tutorialScripts::EnemyKillTutorial1() {
  report("Tutorial:Step3");
  show(AttackTutorial, true);
  rock(AttackTutorial.get());
  say("Tap on attack button to kill \n the guard.");
  show(JoystickTutorial, false);
  show(AttackButton, true);
}

// --- level 1: moving --------------------------------------------------------------------

engine::Routine tutorialScripts::movementLesson() {
  report("Tutorial:Step1");
  show(SuperMoveButton, false);
  show(AttackButton, false);
  show(KickFightButton, false);
  show(HandFightButton, false);
  start_routine(blinkArrow());
  JoyStickTutorial();
  co_return;
}

void tutorialScripts::JoyStickTutorial() {
  show(blackScreen, true);
  show(JoystickTutorial, true);
  say("Use JoyStick to move forward.");
  bob(JoystickTutorial.get(), "y", 100);
  start_routine(movementJoystickSteps());
}

// Nothing in the movement lesson sets the counter to 0, so it must stand there at the start: 1
// ends the forward step, 2 the step to the left and 3, in movementFinish, the walk to the escape
// point. A counter already at 1 would end the first hint at once.
engine::Routine tutorialScripts::movementJoystickSteps() {
  while (!(Constants::tutorialIncremental > 0)) co_await engine::end_of_frame();
  report("Tutorial:Step2");
  show(JoystickTutorial, false);

  // If the counter reaches 2 during this second, the next hint still appears but its wait ends at
  // once.
  co_await engine::wait_seconds(1);
  show(JoystickTutorial_right, true);
  show(blackScreen, true);
  say("Move JoyStick left to move left side.");
  bob(JoystickTutorial_right.get(), "x", 65);

  while (!(Constants::tutorialIncremental > 1)) co_await engine::end_of_frame();
  report("Tutorial:Step3");
  start_routine(movementFinish());
}

engine::Routine tutorialScripts::movementFinish() {
  co_await engine::next_frame();
  show(blackScreen, true);
  show(JoystickTutorial_left, false);
  rotationMovement();

  show(blackScreen, false);
  show(CameraMovementTutorial, false);
  show(CameraForcedPath, false);
  co_await engine::wait_seconds(0.5);
  say("Just move towards escape point.");
  if (InteriorOnOff* interiors = interiorOnOff.get()) interiors->InteriorOn();
  show(JoystickTutorial_right, false);
  // Stored before the last wait, so a player who quits on the way to the escape point is not
  // taught again.
  PreferenceManager::setMovementtutorial();

  while (!(Constants::tutorialIncremental > 2)) co_await engine::end_of_frame();
  report("Tutorial:Step4");
  hideMessage();
}

void tutorialScripts::rotationMovement() {
  // The forced path sets the camera in the same frame the orbit lets go of it.
  cameraOrbit(true);
  show(CameraForcedPath, true);
  cameraOrbit(false);
}

// --- level 2: sneaking, punching and kicking ----------------------------------------------

engine::Routine tutorialScripts::fightLesson(bool fromStart) {
  // When fromStart is false, the sneak and punch steps are skipped and the counter is not reset,
  // so it must already fit the kick part, which waits for 3, 4 and 5.
  if (fromStart) {
    say("Tap on Screen for sneak mode.");
    show(sneakModeHand, true);
    show(blackScreen, true);
    // From 0 the steps change at 1 (punch hint shown), 2 (punch hint ends), 3 (kick hint shown), 4
    // (kick hint ends) and 5 (lesson stored). tutorialEnemyCatch adds one at the hero's first walk
    // into a guard's volume, so another such volume on his way would push the lesson a step ahead.
    Constants::tutorialIncremental = 0;
    co_await engine::wait_seconds(2);

    show(KickFightButton, false);
    show(KickFightHand, false);
    show(HandFightButton, false);
    show(HandFightHand, false);
    // The stick is held until the sneak toggle comes, so the hero cannot walk on before he has
    // done this step.
    jam(true);
    // A toggle made before now is not the one the lesson asked for.
    Constants::sneakMode = 0;

    while (!(Constants::sneakMode != 0)) co_await engine::end_of_frame();
    show(JoystickTutorial, true);
    bob(JoystickTutorial.get(), "y", 100);
    show(sneakPad, false);
    jam(false);
    hideMessage();
    show(sneakModeHand, false);
    show(blackScreen, false);

    while (!(Constants::tutorialIncremental > 0)) co_await engine::end_of_frame();
    say("Tap on punch button.");
    stopTweens(JoystickTutorial);
    show(JoystickTutorial, false);
    show(blackScreen, true);
    show(HandFightButton, true);
    show(HandFightHand, true);

    co_await engine::wait_seconds(0.1);
    while (!(Constants::tutorialIncremental >= 2)) co_await engine::end_of_frame();
    // The controller rests for 2.5 s and is then fetched again, because a plain pointer must not
    // be kept across a wait in which the hero could go away.
    if (Controller3DExample* c = heroController()) c->set_enabled(false);
    co_await engine::wait_seconds(2.5);
    if (Controller3DExample* c = heroController()) c->set_enabled(true);
    say(" ");
    show(HandFightButton, false);
    show(HandFightHand, false);
    guardRunTowardsPlayer = true;
  }

  co_await engine::wait_seconds(0.1);
  // After the punch part the tween is already stopped; when that part was skipped, this keeps a
  // second loop from being laid over an old one.
  stopTweens(JoystickTutorial);
  show(JoystickTutorial, true);
  bob(JoystickTutorial.get(), "y", 100);
  while (!(Constants::tutorialIncremental > 2)) co_await engine::end_of_frame();
  stopTweens(JoystickTutorial);
  show(JoystickTutorial, false);
  show(blackScreen, true);
  show(KickFightButton, true);
  show(KickFightHand, true);

  say("Tap on kick button to attack.");
  for (engine::GameObject* guard : world().find_all_with_tag("EnemyTank"))
    if (auto* brain = guard->get<AIController>()) {
      // The first tagged guard with an AIController is stopped and the search ends there; tagged
      // objects without one are passed over.
      brain->StopEnemy();
      break;
    }
  while (!(Constants::tutorialIncremental >= 4)) co_await engine::end_of_frame();
  jam(false);
  hideMessage();
  show(KickFightButton, false);
  show(KickFightHand, false);

  co_await engine::wait_seconds(0.1);
  show(JoystickTutorial, true);
  bob(JoystickTutorial.get(), "y", 100);
  while (!(Constants::tutorialIncremental > 4)) co_await engine::end_of_frame();
  // Stored only after the fifth count, so leaving earlier brings back the whole lesson, sneak step
  // included.
  PreferenceManager::setfighttutorial();
}

// Binds names to methods for calls made by string, such as invoke. When a method is renamed, its
// string here has to stay, or the callers that use it must change too.
void tutorialScripts::register_methods(engine::MethodTable<tutorialScripts>& m) {
  m.add("EnemyKillTutorial1", &tutorialScripts::EnemyKillTutorial1);
  m.add("JoyStickTutorial", &tutorialScripts::JoyStickTutorial);
  m.add("rotationMovement", &tutorialScripts::rotationMovement);
  m.add("startguideForCart", &tutorialScripts::startguideForCart);
  m.add("joyStickTutorialForCart", &tutorialScripts::joyStickTutorialForCart);
  m.add("wait4door", &tutorialScripts::wait4door);
  m.add("FireExtinguisherTutorial", &tutorialScripts::FireExtinguisherTutorial);
  m.add("pickGun", &tutorialScripts::pickGun);
  m.add("UseGunTutorial", &tutorialScripts::UseGunTutorial);
  m.add("RotateGun", &tutorialScripts::RotateGun);
  m.add("ClimbTreeTutorial", &tutorialScripts::ClimbTreeTutorial);
  m.add("ClimbTutorialEnds", &tutorialScripts::ClimbTutorialEnds);
  m.add("StartHunt", &tutorialScripts::StartHunt);
  m.add("ShowFlameThrowerText", &tutorialScripts::ShowFlameThrowerText);
  m.add("superMoveTutorial", &tutorialScripts::superMoveTutorial);
  m.add("giftTutorial", &tutorialScripts::giftTutorial);
  m.add("FirmhandOnEnemy", &tutorialScripts::FirmhandOnEnemy);
  m.add("StartTutorial3Cinematic", &tutorialScripts::StartTutorial3Cinematic);
  m.add("RotationTut", &tutorialScripts::RotationTut);
  m.add("rotation", &tutorialScripts::rotation);
  m.add("JumpTutorial", &tutorialScripts::JumpTutorial);
  m.add("JumpTutorialEnd", &tutorialScripts::JumpTutorialEnd);
}
