/*
 * Leads the player through chained lessons. A step shows a dialogue, often pauses the game, and
 * then waits for a button handler or for a flag polled in update; that hides the dialogue and
 * usually schedules the next step with invoke. The CanCheck flags arm the step being waited for,
 * while flags in Constants carry the player's actions in from other scripts. ShowWelcome begins
 * the scope lesson, and ShowWelcome1 and ShowWelcome2 begin the dragon warnings.
 */
#include "modes/dragon_hunt/tutorial_script.h"

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script_old.h"
#include "modes/wave/player_script_old.h"

// The invoke calls here and HuntTutorialStarter reach steps by these strings, so a renamed method
// must keep its string or have its callers changed too.
void TutorialScript::register_methods(engine::MethodTable<TutorialScript>& m) {
  m.add("ShowWelcome", &TutorialScript::ShowWelcome);
  m.add("OnWelcomeContinuePressed", &TutorialScript::OnWelcomeContinuePressed);
  m.add("showMovementDialog", &TutorialScript::showMovementDialog);
  m.add("OnTouchContinuePressed", &TutorialScript::OnTouchContinuePressed);
  m.add("showNavigationDialogue", &TutorialScript::showNavigationDialogue);
  m.add("seeAtEnemy", &TutorialScript::seeAtEnemy);
  m.add("showZoomDialogue", &TutorialScript::showZoomDialogue);
  m.add("ShowZoomInOutDialogue", &TutorialScript::ShowZoomInOutDialogue);
  m.add("ShowFireDialogue", &TutorialScript::ShowFireDialogue);
  m.add("ShowFireAgainDialogue", &TutorialScript::ShowFireAgainDialogue);
  m.add("onShootAgainPressed", &TutorialScript::onShootAgainPressed);
  m.add("ShowWelcome1", &TutorialScript::ShowWelcome1);
  m.add("OnLevel3WarningPressed", &TutorialScript::OnLevel3WarningPressed);
  m.add("OnLevel3AttackPressed", &TutorialScript::OnLevel3AttackPressed);
  m.add("ShowWelcome2", &TutorialScript::ShowWelcome2);
  m.add("OnLevel5WarningPressed", &TutorialScript::OnLevel5WarningPressed);
  m.add("OnLevel5AttackPressed", &TutorialScript::OnLevel5AttackPressed);
  m.add("spawnEnemiesForTutorial", &TutorialScript::spawnEnemiesForTutorial);
  m.add("useAirStrike", &TutorialScript::useAirStrike);
  m.add("OnAirstrikeContinuePressed", &TutorialScript::OnAirstrikeContinuePressed);
  m.add("OnAirStrikePressed", &TutorialScript::OnAirStrikePressed);
  m.add("showRefillDialog", &TutorialScript::showRefillDialog);
  m.add("OnRefillContinuePressed", &TutorialScript::OnRefillContinuePressed);
  m.add("OnRefillPressed", &TutorialScript::OnRefillPressed);
  m.add("showInsctructionDialog", &TutorialScript::showInsctructionDialog);
  m.add("OnRojerThat", &TutorialScript::OnRojerThat);
  m.add("showTutorialCompleteDialog", &TutorialScript::showTutorialCompleteDialog);
  m.add("onTutorialContinuePressed", &TutorialScript::onTutorialContinuePressed);
  m.add("showTutorialTwo", &TutorialScript::showTutorialTwo);
  m.add("onTutorial2DialogPressed", &TutorialScript::onTutorial2DialogPressed);
  m.add("PauseHud", &TutorialScript::PauseHud);
  m.add("disableAllBtns", &TutorialScript::disableAllBtns);
  m.add("enableAllBtns", &TutorialScript::enableAllBtns);
}

// --- helpers ---------------------------------------------------------------------------------

void TutorialScript::show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

// Position 0 is the shown place and any other index a hidden one. The panel is switched on first
// because an earlier slide out may have left it off.
void TutorialScript::slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int to) {
  AnimateTweenUsingPositionArray* p = panel.get();
  if (!p) return;
  p->game_object().set_active(true);
  // A panel slid out is switched off once hidden, so its buttons cannot be
  // pressed from off screen.
  if (to == 0)
    p->MoveToPostion(0);
  else
    p->MoveToPostion(to, true, 0);
}

// Pauses from the tween's completion callback, so the panel has reached its place before the game
// stops. Without a panel the pause comes at once.
void TutorialScript::slideThenPause(const engine::Ref<AnimateTweenUsingPositionArray>& panel) {
  AnimateTweenUsingPositionArray* p = panel.get();
  if (!p) {
    pause();
    return;
  }
  p->game_object().set_active(true);
  // The callback holds a handle and not a bare pointer, since the script may be destroyed before
  // the slide finishes.
  engine::Ref<TutorialScript> self(this);
  p->MoveToPostion(0, false, 0, [self] {
    if (TutorialScript* t = self.get()) t->pause();
  });
}

// Moves a pointer back and forth without end. The old tween is cancelled first, so showing a step
// twice does not leave two tweens pulling at one object, and the time scale is ignored so the
// pointer keeps moving during a pause.
void TutorialScript::bounce(const engine::Ref<engine::GameObject>& pointer, engine::Vec3 to,
                            float time) {
  if (engine::GameObject* g = pointer.get()) {
    engine::Tweens::cancel(*g);
    engine::Tweens::move_local(*g, to, time).set_loop_ping_pong(-1).set_ignore_time_scale();
  }
}

// The distance is relative to where the pointer stands: from x 200 with by 50 it swings between
// 200 and 150.
void TutorialScript::bounceLeft(const engine::Ref<engine::GameObject>& pointer, float by,
                                float time) {
  if (engine::GameObject* g = pointer.get())
    bounce(pointer, g->transform().local_position() - engine::Vec3{by, 0, 0}, time);
}

// Here x is an absolute local coordinate; the pointer's height and depth are kept.
void TutorialScript::bounceToX(const engine::Ref<engine::GameObject>& pointer, float x,
                               float time) {
  if (engine::GameObject* g = pointer.get()) {
    engine::Vec3 to = g->transform().local_position();
    to.x = x;
    bounce(pointer, to, time);
  }
}

void TutorialScript::pulse(const engine::Ref<engine::GameObject>& button) {
  if (engine::GameObject* g = button.get())
    engine::Tweens::scale(*g, engine::Vec3{1.2f, 1.2f, 1.2f}, 0.2f)
        .set_loop_ping_pong(-1)
        .set_ignore_time_scale();
}

void TutorialScript::stopPulse(const engine::Ref<engine::GameObject>& button) {
  if (engine::GameObject* g = button.get()) {
    engine::Tweens::cancel(*g);
    // Cancelling can catch the button at any size between 1 and 1.2, so the scale is put back by
    // hand.
    g->transform().set_local_scale({1, 1, 1});
  }
}

// Only the collider is switched, so the button stays visible while it is disabled.
void TutorialScript::setCollider(const engine::Ref<engine::GameObject>& button, bool on) {
  if (engine::GameObject* g = button.get())
    if (auto* c = g->get<engine::Collider>()) c->set_enabled(on);
}

// Pausing goes through the HUD's own handler; without a HUD the steps still run but nothing is
// paused here.
void TutorialScript::pause() {
  if (HudScript_old* h = hud.get()) h->OnPausePressed();
}

void TutorialScript::resume() {
  if (HudScript_old* h = hud.get()) h->OnResumePressed();
}

// --- lifecycle -------------------------------------------------------------------------------

void TutorialScript::awake() {
  game_object().set_active(false);
}

// Listens to the HUD's refill button only while this object is enabled. The stored id is what
// on_disable needs to remove the handler.
void TutorialScript::on_enable() {
  engine::Ref<TutorialScript> self(this);
  refillHandler_ = HudScript_old::OnRefillBtnPressed.add([self] {
    if (TutorialScript* t = self.get()) t->OnRefillPressed();
  });
}

// Without the removal, switching the tutorial off and on again would register a second handler and
// run OnRefillPressed twice for each press.
void TutorialScript::on_disable() {
  HudScript_old::OnRefillBtnPressed.remove(refillHandler_);
  refillHandler_ = 0;
}

// Each check needs its arming flag and the player's action together. It disarms itself and clears
// the shared flag before going on, so one action advances the lesson once.
void TutorialScript::update() {
  // Any release of the main button or finger counts as having tried the look; the distance moved
  // is not measured.
  if (CanCHeckFingerUp && world().service<engine::Input>().get_mouse_button_up(0)) {
    CanCHeckFingerUp = false;
    show(navigationDialogue, false);
    invoke("showZoomDialogue", 1.5f);
  }
  if (CanCheckZoom && Constants::ZoomPressed) {
    CanCheckZoom = false;
    Constants::ZoomPressed = false;
    slide(ZoomButton, 1);
    show(ZoomDialogue, false);
    invoke("ShowZoomInOutDialogue", 0.5f);
  }
  if (CanCheckZoomController && Constants::ZoomControllerPressed) {
    CanCheckZoomController = false;
    Constants::ZoomControllerPressed = false;
    show(ZoomInOutDialogue, false);
    invoke("ShowFireDialogue", 1);
  }
  if (CanCheckFire && Constants::PlayerHasFired) {
    CanCheckFire = false;
    Constants::PlayerHasFired = false;
    show(FireDialogue, false);
    invoke("ShowFireAgainDialogue", 0.5f);
  }
  // One arming flag serves both attack kinds, with the dive tested first. Whichever comes first
  // disarms the check, so just one explanation follows each dismissed warning.
  if (CanCheckDive) {
    if (Constants::FlyingDragonAttackStart) {
      CanCheckDive = false;
      Constants::FlyingDragonAttackStart = false;
      slideThenPause(AttackDialogue);
    } else if (Constants::FireDragonAttackStart) {
      CanCheckDive = false;
      Constants::FireDragonAttackStart = false;
      slideThenPause(AttackFire);
    }
  }
}

// --- welcome, touch and look ------------------------------------------------------------------

void TutorialScript::ShowWelcome() {
  show(bg, true);
  slideThenPause(welcomeDialog);
}

// The game runs again during the 2 seconds before the movement dialogue, which then pauses it
// anew.
void TutorialScript::OnWelcomeContinuePressed() {
  resume();
  slide(welcomeDialog, 1);
  show(bg, false);
  invoke("showMovementDialog", 2);
}

void TutorialScript::showMovementDialog() {
  show(bg, true);
  show(moveDialog, true);
  pause();
}

void TutorialScript::OnTouchContinuePressed() {
  show(bg, false);
  show(moveDialog, false);
  resume();
  // Both calls have the same delay, so the gunner is turned to the enemy as the navigation
  // dialogue appears.
  invoke("showNavigationDialogue", 2);
  invoke("seeAtEnemy", 2);
}

// Does not pause, because the player has to use the look, and HuntScope::update ignores it while
// the game is paused.
void TutorialScript::showNavigationDialogue() {
  show(navigationDialogue, true);
  CanCHeckFingerUp = true;
  bounceLeft(Arrow1, 50, 0.2f);
  bounceLeft(Arrow2, 50, 0.2f);
}

void TutorialScript::seeAtEnemy() {
  if (PlayerScript_old* gunner = player.get()) gunner->seeAtEnemy();
}

// --- zoom and fire ---------------------------------------------------------------------------

void TutorialScript::showZoomDialogue() {
  CanCheckZoom = true;
  show(ZoomDialogue, true);
  slide(ZoomButton, 0);
  bounceLeft(ArrowZoom, 30, 0.5f);
}

void TutorialScript::ShowZoomInOutDialogue() {
  CanCheckZoomController = true;
  show(ZoomInOutDialogue, true);
  if (engine::GameObject* out = ArrowZoomOut.get()) {
    engine::Vec3 to = out->transform().local_position();
    // The target height comes from ArrowZoom, less 5: with ArrowZoom at y 40 the pointer swings to
    // y 35. Without ArrowZoom its own height is used.
    if (engine::GameObject* zoom = ArrowZoom.get()) to.y = zoom->transform().local_position().y;
    to.y -= 5;
    bounce(ArrowZoomOut, to, 0.5f);
  }
}

// The game must keep running here: HuntScope::Fire returns before setting PlayerHasFired when
// paused, and this step waits for that flag.
void TutorialScript::ShowFireDialogue() {
  CanCheckFire = true;
  show(FireDialogue, true);
  slide(Fire2, 0);
  bounceLeft(ArrowFire, 30, 0.5f);
}

void TutorialScript::ShowFireAgainDialogue() {
  show(ShootAgainDialogue, true);
  pause();
}

void TutorialScript::onShootAgainPressed() {
  show(ShootAgainDialogue, false);
}

// --- warnings before the diving and the fire-breathing dragons ----------------------------------

void TutorialScript::showWarning(const engine::Ref<AnimateTweenUsingPositionArray>& panel) {
  show(bg, true);
  slideThenPause(panel);
}

// Attacks are watched for only from the dismissal of the warning, so the attack dialogue cannot
// slide in over it.
void TutorialScript::warningSeen(const engine::Ref<AnimateTweenUsingPositionArray>& panel) {
  show(bg, false);
  CanCheckDive = true;
  Methods::resumeGame();
  slide(panel, 1);
}

// Leaves the backdrop alone, since update brings the attack panel in without it, and does not arm
// the check again.
void TutorialScript::attackSeen(const engine::Ref<AnimateTweenUsingPositionArray>& panel) {
  Methods::resumeGame();
  slide(panel, 1);
}

void TutorialScript::ShowWelcome1() {
  showWarning(WarningDialogue);
}

void TutorialScript::OnLevel3WarningPressed() {
  warningSeen(WarningDialogue);
  // Recorded on the press, so a warning that was shown but never dismissed is not marked as seen.
  PreferenceManager::setLevel3TutorialShown();
}

void TutorialScript::OnLevel3AttackPressed() {
  attackSeen(AttackDialogue);
}

void TutorialScript::ShowWelcome2() {
  showWarning(WarningFire);
}

void TutorialScript::OnLevel5WarningPressed() {
  warningSeen(WarningFire);
  PreferenceManager::setLevel5TutorialShown();
}

void TutorialScript::OnLevel5AttackPressed() {
  attackSeen(AttackFire);
}

// --- air strike, refill and the end ----------------------------------------------------------

void TutorialScript::spawnEnemiesForTutorial() {
  invoke("useAirStrike", 5);
}

void TutorialScript::useAirStrike() {
  show(bg, true);
  pause();
  show(airstrikeDialog, true);
}

// Does not resume: the pause made by useAirStrike lasts until the highlighted button is pressed.
// The pulse and the arrow still move because their tweens ignore the time scale.
void TutorialScript::OnAirstrikeContinuePressed() {
  setCollider(btnInVul, true);
  show(bg, false);
  show(airstrikeDialog, false);
  show(airstrikeArrow, true);
  pulse(btnInVul);
  bounceToX(airstrikeArrow, 145, 0.2f);
}

void TutorialScript::OnAirStrikePressed() {
  resume();
  show(airstrikeArrow, false);
  invoke("showRefillDialog", 8);
  // With its collider off the button takes no second press, which would schedule the refill step
  // again.
  setCollider(btnInVul, false);
  stopPulse(btnInVul);
}

void TutorialScript::showRefillDialog() {
  show(bg, true);
  pause();
  show(refillDialog, true);
  setCollider(btnPowerUp, true);
}

// Follows the air strike pattern: the game stays paused while the button pulses, until
// OnRefillPressed resumes it.
void TutorialScript::OnRefillContinuePressed() {
  setCollider(btnPowerUp, true);
  show(bg, false);
  show(refillDialog, false);
  show(refillArrow, true);
  pulse(btnPowerUp);
  bounceToX(refillArrow, 225, 0.2f);
}

// Reached through the HUD event subscribed in on_enable as well as by name. It undoes the
// highlight and lets the game run for 10 seconds before the instruction step.
void TutorialScript::OnRefillPressed() {
  stopPulse(btnPowerUp);
  setCollider(btnPowerUp, false);
  resume();
  show(refillArrow, false);
  invoke("showInsctructionDialog", 10);
}

void TutorialScript::showInsctructionDialog() {
  show(instructionArrow, true);
  bounceToX(instructionArrow, -100, 0.2f);
  pause();
}

void TutorialScript::OnRojerThat() {
  resume();
  show(instructionArrow, false);
  invoke("showTutorialCompleteDialog", 3);
}

void TutorialScript::showTutorialCompleteDialog() {
  show(bg, true);
  // Completion is saved as the dialogue appears, without waiting for the continue press.
  PreferenceManager::setGameTutorialShown();
  pause();
  show(tutorialCompleteDialog, true);
}

void TutorialScript::onTutorialContinuePressed() {
  show(bg, false);
  resume();
  show(tutorialCompleteDialog, false);
  // Switching the object off also runs on_disable, which drops the refill handler. The call after
  // it still works, as it touches only the colliders of other objects.
  game_object().set_active(false);
  enableAllBtns();
}

void TutorialScript::showTutorialTwo() {
  show(tutorial2Dialog, true);
}

void TutorialScript::onTutorial2DialogPressed() {
  enableAllBtns();
  show(tutorial2Dialog, false);
  resume();
  show(bg, false);
}

void TutorialScript::PauseHud() {
  pause();
}

// Gives back the buttons that earlier steps may have disabled; a missing button or collider is
// skipped.
void TutorialScript::enableAllBtns() {
  setCollider(btnInVul, true);
  setCollider(btnHealthUp, true);
  setCollider(btnPowerUp, true);
}
