// The hero's objectives in an escape level, on the object tagged "Fireman":
// touching a hint collects it (the goal counter, health, the checkpoint
// event, the next hint), touching the escape checkpoint plays the win walk
// and ends the level, and the game-complete object ends the last level.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class TextMesh;
}  // namespace engine
class Controller3DExample;
class AnimateTweenUsingPositionArray;
class HintsSerialActivation;
class HudScript;
class NewGuidingArrow;
class RotateCam;

class TavrikEscape : public engine::Behaviour<TavrikEscape> {
 public:
  engine::Ref<engine::GameObject> minimap;
  engine::Ref<engine::GameObject> stolenGoods;
  engine::Ref<engine::GameObject> firingJoystick;
  engine::Ref<NewGuidingArrow> guidingArrow;
  engine::Ref<engine::GameObject> ArrowObject;
  // The escape point works only once every guard of the level is dead.
  bool KillAllthenEscape = false;
  engine::Ref<engine::TextMesh> HealthPowerUp;
  engine::Ref<engine::TextMesh> EquipedText;  // the chosen tool's hint (the tool panel writes it)
  bool firsttime = true;
  engine::ClipRef CollectSound;
  engine::Ref<engine::GameObject> HolyEffect;  // a template
  engine::Ref<HintsSerialActivation> CurrentHint;
  engine::Ref<HudScript> NewHud;
  engine::Ref<engine::GameObject> AttackButton, knife;
  engine::Ref<Controller3DExample> player_controller;
  engine::Ref<engine::AudioSource> hohoSound;
  engine::ClipRef tarzenSound;
  bool isDoorOpen = false;
  bool hintLock = false;
  bool isWinCam = false;

  // --- pick-ups, hazards and alarms (tavrik_escape_pickups.cpp) -----------------
  engine::Ref<RotateCam> rotateCamera;
  engine::Ref<engine::GameObject> playerLuggage, keyButton, BatButton, KeyButton;
  engine::Ref<engine::AudioSource> alarm_sound, alarm_sound2;
  engine::ClipRef alarmSound2;                              // the laser alarm
  engine::Ref<engine::GameObject> finalcheckpointposition;  // teleport destination
  engine::Ref<engine::GameObject> FadeIn;
  engine::Ref<engine::GameObject> keyAlertText, robberyButton, guidingArrowObj;
  bool lerpCoBool = true, lockBool = true;  // the door camera turn
  bool isAlarmSoundPlaying = false;
  void on_trigger_exit(engine::Collider& other) override;
  void DelayPickUp();
  static void registerPickupMethods(engine::MethodTable<TavrikEscape>& m);
  // --- end of pick-ups, hazards and alarms ----------------------------------------

  // --- side operations: camera show-around, win camera, jail, doors
  //     (tavrik_escape_side.cpp) ------------------------------------------------------
  engine::Ref<engine::GameObject> cam, camTarget, camReset;
  bool CameraTutorial = false;
  engine::Ref<AnimateTweenUsingPositionArray> EquipPanel, SearchLightDetailPanel;
  engine::Ref<engine::GameObject> SecondCamera, Strangling_button, Level2playerJailPos,
      Level2JailCameraPos, BribeButton, BribedEnemy, digitalLockerInfo;
  engine::Ref<engine::GameObject> orbitCamera;  // the move stick set's orbit camera
  engine::Routine WinCamera_lerp();
  engine::Routine WinCamera();
  void ShowPlayerLuggage();
  void DoorOpenEvent();
  void ShowLion();
  void ShowLionCameraMove();
  void CamReset();
  static void registerSideMethods(engine::MethodTable<TavrikEscape>& m);
  // --- end of side operations ---------------------------------------------------------

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

  void missionCompleteSound();

  static void register_methods(engine::MethodTable<TavrikEscape>& m);

 private:
  engine::Routine resetRoutine();
  engine::Routine escapeWalk();
  void checkEscapePoint(engine::GameObject& other);
  void collectHint(engine::GameObject& hint);
  void gameComplete(engine::GameObject& object);
  void collectEffect(engine::GameObject& object);
  void playCollectSound();
  void showHealthLabel();
  void ReleaseLock() { hintLock = false; }
  void EnemyKillTutorial1();
  void JumpTutorial() {}
  void HideCashText();
  engine::Animator* heroAnimator() const;
  Controller3DExample* controller() const;

  // --- pick-ups, hazards and alarms (tavrik_escape_pickups.cpp) -----------------
  void pickupHazardAlarmBlocks(engine::GameObject& other);
  void cameraRotateTrigger(engine::GameObject& other);
  void magicStaff(engine::GameObject& staff);
  void lockedDoor(engine::GameObject& door);
  void keyPickup(engine::GameObject& key);
  void batPickup(engine::GameObject& bat);
  void cctvLight();
  void laserFence(engine::GameObject& laser);
  void luggage(engine::GameObject& bag);
  void heroTakes(float damage);
  engine::Routine doorCameraTurn();
  engine::Routine teleport();
  engine::Routine playSoundForAlarm();
  engine::Routine helpCall(engine::Ref<engine::AudioSource> source);
  // --- end of pick-ups, hazards and alarms ----------------------------------------

  // --- side operations (tavrik_escape_side.cpp) ---------------------------------------
  engine::Routine level_complete_on_enemies_killed();
  void DelayOffDigitalLocker();
  void ArrowUp();
  engine::Routine SearchLightFunctionality();
  engine::Routine PauseGame();
  void DelayDoorOpen();
  void DelayWin();
  void cam_tutorial();
  void ResumeGame();
  void updateEnemiesThreshould(int damage);
  engine::Routine OnDetailScreenContinue();
  void hideKey() {}
  engine::Routine Remove_Dragon_Fire();
  void Delay();
  engine::Routine RotateCamToBack();
  // --- end of side operations ---------------------------------------------------------
};
