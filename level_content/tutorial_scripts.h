// The in-level tutorial on the object named "Tutorial" (tagged
// "CameraTutorial"). Each time it is enabled it looks at the level and starts
// at most one lesson: level 1 teaches the move stick, level 2 sneaking,
// punching and kicking. A lesson shows hint pictures and a message, waits on
// the shared counters of Constants (checked at the end of each frame) and
// saves its done flag once. The class-wide fields are shared with the HUD,
// the hero's controller and the pick-ups.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class OrbitCamera;
class Text;
}  // namespace engine
class Controller3DExample;
class HudScript_old;
class InteriorOnOff;
class NewGuidingArrow;

class tutorialScripts : public engine::Behaviour<tutorialScripts> {
 public:
  // Step of level 2's tree-climb tutorial.
  static inline int climbStep = 0;
  static inline int huntSteps = 0;
  static inline bool isLion = true;
  static inline bool isLionSeen = false;
  static inline bool playerHasFlameThrower = false;
  static inline bool guardRunTowardsPlayer = false;

  engine::Ref<engine::Text> TutorialMsg;
  // Full-screen dimming panel the steps show and hide.
  engine::Ref<engine::GameObject> blackScreen;
  engine::Ref<engine::GameObject> JoystickTutorial, JoystickTutorial_right, JoystickTutorial_left;
  engine::Ref<engine::GameObject> playerArrow;
  engine::Ref<engine::GameObject> sneakPad, sneakModeHand;
  engine::Ref<engine::GameObject> HandFightButton, HandFightHand;
  engine::Ref<engine::GameObject> KickFightButton, KickFightHand;
  engine::Ref<engine::GameObject> SuperMoveButton, AttackButton;
  engine::Ref<engine::GameObject> AttackTutorial;
  engine::Ref<engine::GameObject> CameraMovementTutorial, CameraForcedPath;
  // The stick set's camera orbit on the escape camera.
  engine::Ref<engine::OrbitCamera> camFollow;
  // The hero; found by its tag when the scene leaves it unset.
  engine::Ref<engine::GameObject> Player;
  // Not set in the scene: taken from the object named "InteriorOnOff" when
  // the movement lesson starts.
  engine::Ref<InteriorOnOff> interiorOnOff;

  // --- further lessons a scene may start by name (tutorial_scripts_chains.cpp) ---
  engine::Ref<HudScript_old> Hud;
  engine::Ref<engine::GameObject> GolfCartHand, GolfCartbtn, climbButtonHand, fireTutorialCollider,
      FireExtinguisherHand, gunCollider, gunFireHand, gunFireRotateHand, rotateAround,
      climbCollider, climbHand, climbDownHand, climbDownButton, climbJumpHand, level2LionCome,
      spearButton, spearButtonHand, SuperMoveHand, EnemyPointer, LastEnemy, truck, truckEndPoint,
      Camera_, JumpTut, JumpButton;
  engine::Ref<NewGuidingArrow> guidingArrow;
  void startguideForCart();
  void joyStickTutorialForCart();
  void wait4door();
  void FireExtinguisherTutorial();
  void pickGun();
  void UseGunTutorial();
  void RotateGun();
  void ClimbTreeTutorial();
  void ClimbTutorialEnds();
  void StartHunt();
  void ShowFlameThrowerText();
  void superMoveTutorial();
  void giftTutorial();
  void FirmhandOnEnemy();
  void StartTutorial3Cinematic();
  void RotationTut();
  void rotation();
  void JumpTutorial();
  void JumpTutorialEnd();
  // --- end of further lessons -----------------------------------------------------

  void on_enable() override;
  void start() override;

  // The attack hint: reported to analytics, the hint rocked beside the
  // attack button, the message set and the joystick picture hidden.
  void EnemyKillTutorial1();
  // Steps of the movement lesson that a scene may also reach by name.
  void JoyStickTutorial();
  void rotationMovement();

  // The class-wide fields belong to one play of a level: a retry starts them again.
  static void reset_level_statics();
  static void reset_for_tests() { reset_level_statics(); }

  static void register_methods(engine::MethodTable<tutorialScripts>& m);

 private:
  engine::Routine movementLesson();
  engine::Routine movementJoystickSteps();
  engine::Routine movementFinish();
  engine::Routine fightLesson(bool fromStart);
  engine::Routine blinkArrow();

  void say(const std::string& text);
  void hideMessage();
  Controller3DExample* heroController();
  void jam(bool on);
  // A hint picture bobbing on one local axis toward `to`, restarting each second, on real time.
  static void bob(engine::GameObject* hint, const char* axis, float to);
  static void rock(engine::GameObject* hint);
  static void show(const engine::Ref<engine::GameObject>& object, bool on);
  static void stopTweens(const engine::Ref<engine::GameObject>& object);
  void report(const std::string& step);
  void cameraOrbit(bool on);
  void circleAround(engine::GameObject* hand, float degrees);
  void flashHudItems();

  // --- the further lessons' routines (tutorial_scripts_chains.cpp) ----------------
  engine::Routine cartSteps();
  engine::Routine cartJoystickSteps();
  engine::Routine ladderAndDoorSteps();
  engine::Routine extinguisherSteps();
  engine::Routine gunPickUpSteps();
  engine::Routine gunFiringSteps();
  engine::Routine gunTurningSteps();
  engine::Routine climbTreeSteps();
  engine::Routine lionSteps();
  engine::Routine climbDownSteps();
  engine::Routine huntLessonSteps();
  engine::Routine flameThrowerSteps();
  engine::Routine superMoveButtonSteps();
  engine::Routine giftSteps();
  engine::Routine guardPointerSteps();
  engine::Routine truckSteps();
  engine::Routine cameraTurnSteps();
  engine::Routine sidewaysSteps();
};
