// The hunt's scripted tutorial: welcome, touch and look, the scope's zoom
// button and zoom control, fire and fire again, the air strike and refill
// buttons, and the warnings before the first diving and the first
// fire-breathing dragon. Its object switches itself off when created; the
// scene switches it on, and its dialogs' buttons call the steps by name. Each
// frame it checks the armed step flags in a fixed order. Its pointers and
// pulses run on real time, so they move while the game is paused.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class HudScript_old;
class PlayerScript_old;

class TutorialScript : public engine::Behaviour<TutorialScript> {
 public:
  engine::Ref<PlayerScript_old> player;
  engine::Ref<HudScript_old> hud;
  engine::Ref<engine::TextMesh> WelcomeText;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<AnimateTweenUsingPositionArray> welcomeDialog, FireButton, ZoomButton, Fire2,
      WarningDialogue, AttackDialogue, WarningFire, AttackFire;
  engine::Ref<engine::GameObject> moveDialog, airstrikeDialog, refillDialog, tutorialCompleteDialog,
      navigationDialogue, ZoomDialogue, ZoomInOutDialogue, FireDialogue, tutorial2Dialog,
      ShootAgainDialogue;
  engine::Ref<engine::GameObject> airstrikeArrow, refillArrow, instructionArrow, Arrow1, Arrow2,
      ArrowZoom, ArrowZoomOut, ArrowFire, AimTexture;
  engine::Ref<engine::GameObject> btnAirstrike, btnInVul, btnMines, btnHealthUp, btnPowerUp;
  bool CanCHeckFingerUp = false;
  bool CanCheckZoom = false;
  bool CanCheckZoomController = false;
  bool CanCheckFire = false;
  bool CanCheckDive = false;

  // --- steps, bound to buttons or called by name after a delay ---------------------
  void ShowWelcome();
  void OnWelcomeContinuePressed();
  void showMovementDialog();
  void OnTouchContinuePressed();
  void showNavigationDialogue();
  void seeAtEnemy();
  void showZoomDialogue();
  void ShowZoomInOutDialogue();
  void ShowFireDialogue();
  void ShowFireAgainDialogue();
  void onShootAgainPressed();
  void ShowWelcome1();
  void OnLevel3WarningPressed();
  void OnLevel3AttackPressed();
  void ShowWelcome2();
  void OnLevel5WarningPressed();
  void OnLevel5AttackPressed();
  void spawnEnemiesForTutorial();
  void useAirStrike();
  void OnAirstrikeContinuePressed();
  void OnAirStrikePressed();
  void showRefillDialog();
  void OnRefillContinuePressed();
  void OnRefillPressed();
  void showInsctructionDialog();
  void OnRojerThat();
  void showTutorialCompleteDialog();
  void onTutorialContinuePressed();
  void showTutorialTwo();
  void onTutorial2DialogPressed();
  void PauseHud();
  void disableAllBtns() {}
  void enableAllBtns();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void register_methods(engine::MethodTable<TutorialScript>& m);

 private:
  void pause();
  void resume();
  static void show(const engine::Ref<engine::GameObject>& object, bool on);
  static void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int to);
  void slideThenPause(const engine::Ref<AnimateTweenUsingPositionArray>& panel);
  void showWarning(const engine::Ref<AnimateTweenUsingPositionArray>& panel);
  void warningSeen(const engine::Ref<AnimateTweenUsingPositionArray>& panel);
  void attackSeen(const engine::Ref<AnimateTweenUsingPositionArray>& panel);
  // Moves the pointer to `to` (local) and back for ever, on real time.
  static void bounce(const engine::Ref<engine::GameObject>& pointer, engine::Vec3 to, float time);
  static void bounceLeft(const engine::Ref<engine::GameObject>& pointer, float by, float time);
  static void bounceToX(const engine::Ref<engine::GameObject>& pointer, float x, float time);
  static void pulse(const engine::Ref<engine::GameObject>& button);
  static void stopPulse(const engine::Ref<engine::GameObject>& button);
  static void setCollider(const engine::Ref<engine::GameObject>& button, bool on);
  engine::EventToken refillHandler_ = 0;
};
