// The tutorial component's further lessons: none starts by itself; a scene
// starts one by naming its operation (a button, an animation event or a
// message). Each waits on shared values, checked at the end of each frame.
#include <cmath>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/new_guiding_arrow.h"
#include "player/controller_3d_example.h"

// Runs the lessons a scene starts by name. An entry operation usually just starts a routine, which
// puts up its hints, polls a shared field until that field moves on, then takes the hints down;
// several lessons end by saving a done flag. Some routines hand over to others: the cart steps to
// the joystick steps, the tree climb to the lion and climb-down steps, the sideways hint to the
// end of the movement lesson. The cart, super-move and sideways lessons all use
// Constants::tutorialIncremental, so running two at once would let one advance or reset the other.
void tutorialScripts::flashHudItems() {
  if (HudScript_old* hud = Hud.get())
    if (engine::GameObject* items = hud->hudItems.get()) {
      items->set_active(false);
      items->set_active(true);
    }
}

// --- the golf cart ------------------------------------------------------------------------

void tutorialScripts::startguideForCart() {
  start_routine(cartSteps());
}

engine::Routine tutorialScripts::cartSteps() {
  flashHudItems();
  show(GolfCartHand, true);
  while (!Constants::is_inCart) co_await engine::end_of_frame();
  // Puts the shared counter at the value the joystick steps wait on. They run until it reaches 2,
  // so a value of 2 or more left from another lesson would end them as soon as they began.
  Constants::tutorialIncremental = 1;
  show(GolfCartbtn, false);
  show(GolfCartHand, false);
  show(SuperMoveButton, false);
  show(AttackButton, false);
  co_await engine::wait_seconds(0.1);
  say("Follow Arrow on your head to move forward.");
  // Two blinks of half a second off and half a second on take two seconds and leave the arrow
  // visible. The joystick hint starts only afterwards, because its message replaces this one.
  for (int i = 0; i < 2; ++i) {
    show(playerArrow, false);
    co_await engine::wait_seconds(0.5);
    show(playerArrow, true);
    co_await engine::wait_seconds(0.5);
  }
  joyStickTutorialForCart();
}

void tutorialScripts::joyStickTutorialForCart() {
  start_routine(cartJoystickSteps());
}

engine::Routine tutorialScripts::cartJoystickSteps() {
  show(JoystickTutorial, true);
  say("Use JoyStick to move forward.");
  bob(JoystickTutorial.get(), "y", -100);
  while (Constants::tutorialIncremental < 2) co_await engine::end_of_frame();
  // Reaching 2 ends the drive: freezing every axis of the cart's body holds it in place, and it
  // stays frozen until something sets the constraints again. Without a tagged cart or a body the
  // lesson still finishes.
  if (engine::GameObject* cart = world().find_with_tag("PlayerGolfCart"))
    if (auto* body = cart->get<engine::Rigidbody>())
      body->constraints = engine::RigidbodyConstraints::FreezeAll;
  show(JoystickTutorial, false);
  hideMessage();
}

// --- the ladder or pipe and the door --------------------------------------------------------

void tutorialScripts::wait4door() {
  start_routine(ladderAndDoorSteps());
}

// Three stages driven by one counter: 1 brings up the climb button hint, 2 swaps it for the
// joystick hint, 3 ends the lesson. The tests are thresholds, so a counter that jumps from 0 to 2
// passes the button stage after its short pause instead of getting stuck.
engine::Routine tutorialScripts::ladderAndDoorSteps() {
  // Must come before the first wait, or a count left by an earlier ladder would skip the stages.
  Constants::ladderPipeIncremental = 0;
  flashHudItems();
  hideMessage();
  co_await engine::wait_seconds(0.1);
  while (Constants::ladderPipeIncremental <= 0) co_await engine::end_of_frame();
  jam(true);
  say("Tap on the climb button.");
  show(climbButtonHand, true);
  co_await engine::wait_seconds(0.1);
  while (Constants::ladderPipeIncremental <= 1) co_await engine::end_of_frame();
  // Undoes the jam(true) of the button stage before the player is asked to use the joystick.
  jam(false);
  hideMessage();
  show(climbButtonHand, false);
  show(JoystickTutorial, true);
  bob(JoystickTutorial.get(), "y", -100);
  say("Move joystick upward to climb up.");
  co_await engine::wait_seconds(0.1);
  while (Constants::ladderPipeIncremental <= 2) co_await engine::end_of_frame();
  show(JoystickTutorial, false);
  hideMessage();
  co_await engine::wait_seconds(0.1);
  PreferenceManager::setcarttutorial();
}

// --- the fire extinguisher --------------------------------------------------------------------

void tutorialScripts::FireExtinguisherTutorial() {
  start_routine(extinguisherSteps());
}

engine::Routine tutorialScripts::extinguisherSteps() {
  show(fireTutorialCollider, true);
  say("Videdues has set Factory on Fire.\n Get Fire Extinguisher.");
  co_await engine::next_frame();
  // The counter starts at 333, so this wait is over at once.
  while (Constants::fireExtinguisherTutorial <= 0) co_await engine::end_of_frame();
  // Stops the hero while the button hint is up. The animator's Translate is zeroed as well, since
  // disabling the controller does not itself reset that parameter and a walk could go on playing
  // on the spot.
  if (Controller3DExample* c = heroController()) {
    c->set_enabled(false);
    if (engine::Animator* a = c->playerAnim.get()) a->set_float("Translate", 0);
  }
  show(blackScreen, true);
  say("Tap Fire Extinguisher Button");
  show(FireExtinguisherHand, true);
  co_await engine::next_frame();
  while (!Constants::isFire) co_await engine::end_of_frame();
  // The hero is looked up again rather than kept from before the wait, which may have lasted many
  // frames. Leaving this step out would keep the controller disabled after the lesson.
  if (Controller3DExample* c = heroController()) c->set_enabled(true);
  show(blackScreen, false);
  say(" ");
  show(FireExtinguisherHand, false);
  while (Constants::fireExtinguisherTutorial < 2) co_await engine::end_of_frame();
  show(fireTutorialCollider, false);
  PreferenceManager::SetFireExtinguisherTutorial();
}

// --- the gun ------------------------------------------------------------------------------------

void tutorialScripts::pickGun() {
  start_routine(gunPickUpSteps());
}

// Waits for pickGun to reach 1 before showing the message and 2 before hiding it, so starting the
// routine early shows nothing.
engine::Routine tutorialScripts::gunPickUpSteps() {
  while (Constants::pickGun <= 0) co_await engine::end_of_frame();
  say("Pickup the Gun.");
  while (Constants::pickGun <= 1) co_await engine::end_of_frame();
  hideMessage();
  show(gunCollider, false);
}

void tutorialScripts::UseGunTutorial() {
  start_routine(gunFiringSteps());
}

// Here the waits test for equality: 0 holds the lesson back, 1 keeps the hint up, and any other
// value ends it. The done flag is saved last, so a lesson cut short is not recorded as finished.
engine::Routine tutorialScripts::gunFiringSteps() {
  while (Constants::gunFireTutorial == 0) co_await engine::end_of_frame();
  say("Move firing button.");
  show(blackScreen, true);
  show(gunFireHand, true);
  bob(gunFireHand.get(), "y", -100);
  while (Constants::gunFireTutorial == 1) co_await engine::end_of_frame();
  hideMessage();
  show(blackScreen, false);
  show(gunFireHand, false);
  PreferenceManager::SetGunFireTutorial();
}

void tutorialScripts::RotateGun() {
  start_routine(gunTurningSteps());
}

engine::Routine tutorialScripts::gunTurningSteps() {
  say("Rotate Firing Joystick");
  show(blackScreen, true);
  show(gunFireRotateHand, true);
  // The loop is both the wait and the animation: each frame that the flag is still false, the hand
  // is moved on by another call. If the flag is already true, the hand never circles and the
  // lesson ends at once.
  while (!Constants::gunFireRotateTutorial) {
    circleAround(gunFireRotateHand.get(), 1);
    co_await engine::end_of_frame();
  }
  hideMessage();
  show(blackScreen, false);
  show(gunFireRotateHand, false);
  PreferenceManager::SetGunRotateTutorial();
}

// --- climbing the tree while the lion passes
// --------------------------------------------------------

void tutorialScripts::ClimbTreeTutorial() {
  start_routine(climbTreeSteps());
}

engine::Routine tutorialScripts::climbTreeSteps() {
  show(climbCollider, true);
  show(climbHand, true);
  while (!isLionSeen) co_await engine::end_of_frame();
  say("Lion is coming towards you. Climb up the tree");
  while (climbStep == 0) co_await engine::end_of_frame();
  show(climbHand, false);
  if (engine::Text* msg = TutorialMsg.get()) msg->game_object().set_active(true);
  show(JoystickTutorial, true);
  bob(JoystickTutorial.get(), "y", 100);
  // The two run side by side because the lion's thirty seconds do not depend on how fast the
  // player climbs. They meet at isLion: a player who is up after 10 s waits about 20 s more, while
  // one who takes 35 s finds it already false and goes straight on to climbing down.
  start_routine(lionSteps());
  start_routine(climbDownSteps());
}

engine::Routine tutorialScripts::lionSteps() {
  isLion = true;
  say("Climb up Lion is coming");
  show(level2LionCome, true);
  co_await engine::wait_seconds(30);
  // The enemies are removed before isLion is cleared, so the climb-down hint cannot appear while
  // they are still there.
  for (engine::GameObject* e : world().find_all_with_tag("EnemyTank")) world().destroy(e);
  isLion = false;
}

// Follows climbStep from 1 to 4, with the wait for isLion between steps 1 and 2. Each wait holds
// only while the step has exactly its value, so a step already passed during the lion's wait is
// not waited for again.
engine::Routine tutorialScripts::climbDownSteps() {
  while (climbStep == 1) co_await engine::end_of_frame();
  say("Hold on till Lion go away");
  show(JoystickTutorial, false);
  while (isLion) co_await engine::end_of_frame();
  show(climbDownHand, true);
  bob(climbDownHand.get(), "y", 0);
  say("Climb down the tree");
  while (climbStep == 2) co_await engine::end_of_frame();
  show(climbDownButton, true);
  show(climbDownHand, false);
  show(climbJumpHand, true);
  say("Jump from the tree");
  show(climbCollider, false);
  while (climbStep == 3) co_await engine::end_of_frame();
  PreferenceManager::setClimbTutorial();
  // A plain call, not a new routine: it turns the guiding arrow on, blanks the message, releases
  // jam and hides the jump hand in the same frame as the flag is saved.
  ClimbTutorialEnds();
}

void tutorialScripts::ClimbTutorialEnds() {
  if (NewGuidingArrow* arrow = guidingArrow.get()) arrow->set_enabled(true);
  say(" ");
  jam(false);
  show(climbJumpHand, false);
}

// --- the hunt, the flame thrower, the super-move button
// ------------------------------------------------

void tutorialScripts::StartHunt() {
  start_routine(huntLessonSteps());
}

engine::Routine tutorialScripts::huntLessonSteps() {
  // Paired with the jam(false) after the throw; any new exit from this routine has to release it
  // too.
  jam(true);
  say("Throw spear to Hunt");
  show(spearButton, true);
  show(spearButtonHand, true);
  while (huntSteps == 0) co_await engine::end_of_frame();
  show(spearButtonHand, false);
  say(" ");
  PreferenceManager::setHuntTutorial();
  jam(false);
  co_await engine::next_frame();
}

void tutorialScripts::ShowFlameThrowerText() {
  start_routine(flameThrowerSteps());
}

engine::Routine tutorialScripts::flameThrowerSteps() {
  say("Pickup flame thrower to burn skeleton");
  while (!playerHasFlameThrower) co_await engine::end_of_frame();
  hideMessage();
  PreferenceManager::SetPlayerHasFlameThrower();
}

void tutorialScripts::superMoveTutorial() {
  start_routine(superMoveButtonSteps());
}

engine::Routine tutorialScripts::superMoveButtonSteps() {
  co_await engine::wait_seconds(0.1);
  show(SuperMoveButton, true);
  show(SuperMoveHand, true);
  // Cleared after the button is shown, so only an increase from here on counts. The wait then
  // looks every 0.1 s rather than every frame, and the hand may linger that long after the counter
  // reaches 1.
  Constants::tutorialIncremental = 0;
  while (Constants::tutorialIncremental <= 0) co_await engine::wait_seconds(0.1);
  show(SuperMoveHand, false);
}

// --- the gift, the guard pointer, the truck, the camera turn, the side hint, the jump
// ---------------------

void tutorialScripts::giftTutorial() {
  start_routine(giftSteps());
}

engine::Routine tutorialScripts::giftSteps() {
  co_await engine::wait_seconds(1);
  start_routine(fightLesson(false));
}

void tutorialScripts::FirmhandOnEnemy() {
  start_routine(guardPointerSteps());
}

engine::Routine tutorialScripts::guardPointerSteps() {
  show(EnemyPointer, true);
  // The pointer follows the enemy for one second of game time, then stays at its last place.
  const double until = world().time().time() + 1;
  while (world().time().time() < until) {
    if (EnemyPointer && LastEnemy) {
      // Both positions are local, so the offset fits only if the two parents share a coordinate
      // space. The pointer sits 100 units to the left and keeps its own depth: an enemy at x 250
      // puts it at x 150.
      const engine::Vec3 enemy = LastEnemy->transform().local_position();
      const float z = EnemyPointer->transform().local_position().z;
      EnemyPointer->transform().set_local_position({enemy.x - 100, enemy.y, z});
    }
    co_await engine::next_frame();
  }
}

void tutorialScripts::StartTutorial3Cinematic() {
  start_routine(truckSteps());
}

engine::Routine tutorialScripts::truckSteps() {
  while (!Constants::showTruck) co_await engine::end_of_frame();
  show(truck, true);
  show(truckEndPoint, true);
}

void tutorialScripts::RotationTut() {
  start_routine(cameraTurnSteps());
}

engine::Routine tutorialScripts::cameraTurnSteps() {
  // True while the y component of the camera's local rotation lies within -0.5 to 0.5, ends
  // included. With no camera it is false, so the wait ends at once and the hint is hidden.
  auto facing = [this] {
    if (!Camera_) return false;
    const float y = Camera_->transform().local_rotation().y;
    return y >= -0.5f && y <= 0.5f;
  };
  while (facing()) co_await engine::end_of_frame();
  show(CameraMovementTutorial, false);
  hideMessage();
}

void tutorialScripts::rotation() {
  start_routine(sidewaysSteps());
}

engine::Routine tutorialScripts::sidewaysSteps() {
  co_await engine::wait_seconds(1);
  show(JoystickTutorial_right, true);
  say("Move JoyStick left to move left side.");
  bob(JoystickTutorial_right.get(), "x", 65);
  while (Constants::tutorialIncremental <= 1) co_await engine::end_of_frame();
  report("Tutorial:Step4");
  show(JoystickTutorial_right, false);
  hideMessage();
  // Hands over to the movement lesson's closing routine, so this hint stands in for that lesson's
  // last joystick step.
  start_routine(movementFinish());
}

// No routine waits here: the hint stays up until JumpTutorialEnd is called. The text's object is
// activated first because a message set on an inactive object would not be seen.
void tutorialScripts::JumpTutorial() {
  rock(JumpTut.get());
  show(JumpButton, true);
  if (engine::Text* msg = TutorialMsg.get()) msg->game_object().set_active(true);
  say("Tap on Jump Button \n to Jump.");
  show(JumpTut, true);
}

void tutorialScripts::JumpTutorialEnd() {
  hideMessage();
  show(JumpTut, false);
}
