// The in-game HUD on the object tagged "Hud": the mission texts typed out
// before the start, the hero's health bar, the countdown, the run's cash with
// its count-up, the kill counter, the action buttons, the pause panel and the
// sound switch. It also owns the end of the level: the win (lvlComplete), the
// loss (onPlayerHit, gameOver) and the switch to the result screen. Scene
// buttons call its public methods by name.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_flow/scope_shooter_records.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class Controller3DExample;
class LevelWinFail;

class HudScript : public engine::Behaviour<HudScript> {
 public:
  // --- scene objects -------------------------------------------------------
  engine::Ref<engine::GameObject> RateUs;
  engine::Ref<AnimateTweenUsingPositionArray> beginScreen;  // its object carries BeginScreen
  engine::Ref<engine::GameObject> CivilianWarning;
  engine::Ref<engine::GameObject> cameraEffect;
  engine::Ref<engine::Text> missionTitle, Objective, Target, Intel, WinMsg, FailMsg;
  engine::Ref<engine::Text> txtCash, txtCoin, txtEnemyCount, timerText;
  engine::Ref<engine::Image> HealthBar;
  engine::Ref<LevelWinFail> levelFailComplete;
  // A mode's own result screen, shown in its place when there is no LevelWinFail.
  engine::Ref<engine::GameObject> resultScreen;
  engine::Ref<engine::Text> failReasonText;
  engine::Ref<engine::GameObject> hudItems, aim, pausePanel, zoomScope, GameItems, hitSprite;
  engine::Ref<engine::AudioSource> playerWin, playerLoose;
  engine::Ref<engine::Image> enemiesKilledBar;
  engine::Ref<engine::GameObject> MissionDetailsDialog;
  engine::Ref<engine::TextMesh> SoundText;
  // The hero's action receiver; its actions are called by name.
  engine::Ref<engine::GameObject> attackAnimationEventReceiver;
  engine::Ref<engine::Image> SuperMoveFiller;
  engine::Ref<engine::GameObject> map;
  engine::ClipRef typeSound;
  engine::Ref<AnimateTweenUsingPositionArray> stickyButton;
  engine::Ref<Controller3DExample> controller3D;

  // The earlier scope-shooter HUD's widgets (hud_script_scope.cpp).
  int maxHintForSpeedUp = 10;  // hits from which the hit counter ticks fastest
  int maxFontInc = 10;
  engine::Ref<engine::Text> HitCount;
  engine::Ref<engine::GameObject> HitCountParent;
  LeaderBoardData LBData;
  SquadSwitcher _squadSwitcher;
  std::vector<engine::Ref<engine::GameObject>> _squadButtons, _squadIcons;
  engine::Ref<engine::GameObject> _disabledButton;  // the squad button hidden last
  engine::Ref<engine::GameObject> headShot;
  engine::Ref<engine::Image> BreatherBar;
  PlayerScript player;
  PlayerController playerController;
  float i_timerBar = 0;

  // --- state ----------------------------------------------------------------
  bool Is_Escapelevel = false;
  bool levelOver = false;
  bool isLevelEnd = false;
  int timeToComplete = 60;
  float rate = 0;
  int TimeToComplete_Timer = 0;
  bool SloMo = true;
  bool waitForCinematics = false;
  int collectedCash = 0;
  // The sources the pause panel muted and their volumes before, same order.
  std::vector<engine::Ref<engine::AudioSource>> sounds;
  std::vector<float> ActualVolumes;

  // Running totals of what pick-ups granted and how often the back key's menu
  // action ran; diagnostics read by the start-up root's tests.
  int cashPicked = 0;
  int healthPicked = 0;
  int timePicked = 0;
  int menuPressedCount = 0;

  // --- pick-ups and readouts ---------------------------------------------------
  void onCashPicked(int amount);
  void onHealthPicked(int amount);
  void onTimePicked(int seconds);
  void updateHealthBar(float fraction);
  void updateHUD();
  engine::Routine startTimer();

  // --- level end ---------------------------------------------------------------
  void lvlComplete();
  void lvlCompleteFunctionality();
  void ShowLevelCompleteFailScreen() { invoke("lvlCompleteFunctionality", 2); }
  void onPlayerHit(float health, float maximum);
  void gameOver();
  bool getLevelOver() const { return levelOver; }
  void setLevelOver(bool over) { levelOver = over; }
  // The back key once the level is over.
  void OnMenuPressed();
  // Stars a win earns for the hero's health fraction left: 3, 2 or 1.
  static int starsForHealth(float fraction);

  // --- buttons -----------------------------------------------------------------
  void punch();
  void kick();
  void superMove();
  void UseAxe();
  void FreezeEnemies();
  void TestTourch();
  void Climbing();
  void ClimbDown();
  void onPause();
  void onPauseNo();
  void onPauseYes();
  void OnPausePressed();
  void InvokePause() { OnPausePressed(); }
  void OnResumePressed();
  void OnSound();
  void SetSoundText();
  void ShowMissionDetailDialog(bool show);
  void ShowCivilianWarning(bool show);
  void SetFailReasonText(std::string text);
  void disableLvlComplete();
  void enableStickyButton();
  void UpdateCoin();
  void UpdateCash();
  int getCurrentLevel() const;
  void ResumeBgMusic();

  // --- scope-shooter controls (their partners do nothing in this game) ------------
  void OnZoomSliderValueChanged(float value);
  void OnZoomButtonPressed() {}
  void ShowDistanceShot() {}
  void updatePowerBar() {}
  void ShowAdd() {}
  void OnSloMoPressed();
  void BlockSloMo() { SloMo = false; }
  void AllowSloMo() { SloMo = true; }
  void RecoilScope();
  void ShowHeadShot();
  void ToggleToSquadMember1();
  void ToggleToSquadMember2();
  void ToggleToSquadMember3();
  void ToggleToSquadMember4();
  void setUserData(int rank, const std::string& name, int score);
  void setPlayerDataInRow(int rank, const std::string& name, int score);
  void OnEnemyKilled();
  void OnDummyHit();
  engine::Routine ShowHitCount();
  float setBlinkingTime(float threshold);
  float setFont(float speed);
  engine::Routine TimerProgress();

  void awake() override;
  void start() override;
  // The scope-shooter events are heard only while the HUD is enabled.
  void on_enable() override;
  // The sound player outlives the level: its loops must not follow the player out.
  void on_disable() override;

  static void register_methods(engine::MethodTable<HudScript>& m);

 private:
  engine::Routine startRoutine();
  engine::Routine showBeginScreen();
  engine::Routine TextTyper(std::string source, engine::Ref<engine::Text> destination,
                            float perLetter);
  engine::Routine ShowScoreCounter(int total, int amount);
  engine::Routine refillFreeze();
  engine::Routine onMenuPressedRoutine();
  void setCurrentSceneValue();
  void LeaderBoardCall();
  void DisableAllEnemies();
  void playermovementdisabled();
  void onGameOver();
  static void register_scope_methods(engine::MethodTable<HudScript>& m);
  void unsubscribe();
  void hideUnownedSquadButtons();
  void toggleToSquadMember(int n);
  engine::Routine waitOneFrame();
  engine::EventToken playerGameOverToken_ = 0, exitGameOverToken_ = 0, enemyKilledToken_ = 0,
                     dummyHitToken_ = 0;
  void DelayRateUs();
  void restoreVolumes();
  void showResultScreen();
  Controller3DExample* heroController();
  engine::GameObject* receiver();
  bool pausedByPanel_ = false;
};
