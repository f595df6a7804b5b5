// The earlier HUD, built on 3D texts. It sits on the object tagged "Hud"
// beside the in-game HUD and is the HUD of the riot scene. Several live paths
// still end a level through it: a guard's sight catch (onPlayerHit with
// health 0), the partner's death (gameOver) and the partner's arrival at the
// safe area (lvlComplete, whose delayed step hands over to
// HudScript::lvlCompleteFunctionality). It shares the level's end latch with
// the in-game HUD, so the first end that reaches either HUD decides.
//
// Scene buttons call its public methods by name: the mission start, the pause
// panel, the earlier result panel's menu, next, retry and revive, the rate-us
// and level-up pop-ups.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class SkinnedMeshRenderer;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class TavrikSpawnManager;

class HudScript_old : public engine::Behaviour<HudScript_old> {
 public:
  // The dragon-hunt tutorial removes a handler from it; nothing raises it.
  static inline engine::Event<> OnRefillBtnPressed;

  // --- scene objects ---------------------------------------------------------
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<engine::SkinnedMeshRenderer> person_cap_mesh, person_body_mesh;
  engine::Ref<engine::GameObject> CriticalShot;
  engine::Ref<engine::AudioSource> FollowMe;
  engine::Ref<engine::GameObject> cameraEffect;   // win camera
  engine::Ref<engine::GameObject> cameraEffect2;  // fail camera
  engine::Ref<engine::TextMesh> timerText;
  engine::Ref<engine::AudioSource> playerWin, playerLoose;
  engine::Ref<engine::GameObject> SuperMove;
  engine::Ref<engine::GameObject> timepanel;
  engine::Ref<engine::GameObject> player;  // the hero; found by tag when unset
  engine::Ref<engine::TextMesh> txtCash;
  engine::Ref<engine::TextMesh> missionDetail, missionDetail1;
  // The earlier result panel: an object with a panel slide and LevelWinFail_old.
  engine::Ref<engine::GameObject> levelFailComplete;
  engine::Ref<engine::GameObject> hudItems;
  engine::Ref<TavrikSpawnManager> spawnManager;
  engine::Ref<AnimateTweenUsingPositionArray> RateUs, LevelUp, MissionScreen, pausePanel_;
  engine::Ref<engine::TextMesh> levelUpScreenVal;
  engine::Ref<engine::AudioSource> levelUpSound;
  // Camera targets of the mission-start fly-by, named by level number.
  std::vector<engine::Ref<engine::GameObject>> showEnemyLevels;
  engine::Ref<engine::GameObject> cam, camTarget, camReset;
  engine::Ref<engine::GameObject> fireButtons;

  // --- state -------------------------------------------------------------------
  bool missionStarted = false;
  bool levelOver = false;
  int collectedCash = 0;
  int timeToComplete = 60;
  int TimeToComplete_Timer = 0;
  float rate = 0;
  float i_timerBar = 0;
  bool lerpCoBool = true;

  // Every onPlayerHit, in order (the guards' tests read how they were called).
  struct Hit {
    float health;
    float maximum;
  };
  std::vector<Hit> playerHits;
  // Running total of cash credited through onCashPicked.
  int cashPicked = 0;

  // --- called by other components ------------------------------------------------
  void onPlayerHit(float health, float maximum);
  void gameOver();
  // The fail panel as gameOver's delayed step opens it, after an interstitial
  // when one is ready. It ends the level like gameOver: once the level has
  // ended it does nothing, so the fail is reported once.
  void showGameoverAfterDelay2();
  void lvlComplete(int flag = 0);
  void onCashPicked(int amount);
  void onHealthPicked(int amount);
  void onTimePicked(int seconds);
  void OnPausePressed();
  void OnResumePressed();
  void setMissionDetailText(std::string text);

  // --- bound in the scene ------------------------------------------------------------
  void onMissionContinuePressed();
  void OnMenuPressed();
  void onNextPressed();
  void onRetryPressed();
  void onBackPause();
  void OnRevivePressed();
  void RateUsYES();
  void RateUsNO();
  void RateUsLATER();
  void OnLevelUpContinuePressed();
  void ShowLevelUpScreen(int level);
  void SlowZoom();
  void OpenJailDoors();
  void stopLaserBuzzSound();
  void playfollowme();
  void ShowLevelCompleteFailScreen();
  void hideWinFail() {}
  void resetTimeScale();
  void setLevelOver(bool over) { levelOver = over; }
  bool getLevelOver() const { return levelOver; }
  int getCurrentLevel() const;
  void updateHUD() {}
  void updateHealthBar(float) {}
  void loadAd() {}
  void ShowReviveAd() {}

  // --- called by name ---------------------------------------------------------------
  void MissionStart();
  void ResumeBgMusic();
  void playermovementdisabled();
  void DisableAllEnemies();
  engine::Routine startTimer();
  engine::Routine TimerProgress();
  engine::Routine Wait_Blinker();

  void on_enable() override;
  void start() override;

  static void register_methods(engine::MethodTable<HudScript_old>& m);

 private:
  void startMission(bool enableFollow);
  void Delay();
  void ShowZombies();
  void ZombieCamReset();
  engine::Routine caveFlyBy();
  engine::Routine delayedFail();
  engine::Routine delayedWin();
  engine::Routine cameraTurn();
  engine::Routine onMenuPressedRoutine();
  engine::Routine onNextPressedRoutine();
  engine::Routine onRetryPressedRoutine();
  void pauseAfterDelay();
  void showHudItemsAfterResume();
  void levelUpCheck();
  void handOverWin();
  void showResultPanel();
  bool leaveResultPanel();
  engine::GameObject* hero() const;
  void setFollow(bool on);
};
