/*
 * Turns the hero's trigger touches into objective progress, choosing the action by the touched
 * object's tag. Hints advance the static counters in Constants, the HUD and the hint sequence,
 * while the escape checkpoint starts a timed win routine that ends in the HUD's level-complete
 * call. The counters are shared with the rest of the game and survive a scene change, so start
 * clears several of them through resetRoutine. Delayed steps are invoked by name and depend on the
 * table filled in register_methods.
 */
#include "level_flow/tavrik_escape.h"

#include <string>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/mini_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"
#include "level_content/level19_cine1.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_content/supermoveintroduction.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/hud_script.h"
#include "menus/services/ga_manager.h"
#include "player/controller_3d_example.h"

namespace {

void hide(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) o->set_active(false);
}

}  // namespace

void TavrikEscape::start() {
  // The hero comes from a template: the scene's HUD and hints are found here.
  if (!NewHud) NewHud = world().find_object_of_type<HudScript>();
  if (!CurrentHint) CurrentHint = world().find_object_of_type<HintsSerialActivation>();
  start_routine(resetRoutine());
}

// Clears state left over from an earlier level. startWalking matters most: left true, it would
// make checkEscapePoint ignore the checkpoint.
engine::Routine TavrikEscape::resetRoutine() {
  isDoorOpen = false;
  Constants::startWalking = false;
  Constants::Cinematics = false;
  Constants::tutorialIncremental = 0;
  co_await engine::wait_seconds(0.1);
}

// Prefers the wired reference and falls back to the component on this object. The result can be
// null, so callers test it.
Controller3DExample* TavrikEscape::controller() const {
  if (Controller3DExample* c = player_controller.get()) return c;
  return game_object().get<Controller3DExample>();
}

engine::Animator* TavrikEscape::heroAnimator() const {
  if (Controller3DExample* c = controller())
    if (engine::Animator* a = c->playerAnim.get()) return a;
  return game_object().get<engine::Animator>();
}

void TavrikEscape::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& object = other.game_object();
  checkEscapePoint(object);
  if (object.compare_tag("Hint")) collectHint(object);
  if (object.compare_tag("GameComplete")) gameComplete(object);
  pickupHazardAlarmBlocks(object);
}

// --- the escape point ---------------------------------------------------------------

void TavrikEscape::checkEscapePoint(engine::GameObject& other) {
  // In kill-all mode the checkpoint counts only when the kills have reached the total: with 7 of 8
  // dead nothing happens, with 8 it does. The test runs on entering the trigger, so a hero already
  // standing inside must enter again after the last kill. In the other mode the touch alone is
  // enough.
  const bool checkpoint = other.compare_tag(Constants::MORLUN_TAG_ESCAPE_CHECKPOINT);
  bool counts = false;
  if (KillAllthenEscape) {
    counts = checkpoint && Constants::enemieskilledinSession >= Constants::totalEnemies;
  } else if (checkpoint) {
    counts = true;
    if (Constants::Selected_Level == Constants::fightTutorialLevel &&
        PreferenceManager::getFighttutorial() != 1)
      Constants::tutorialIncremental += 1;
    hide(firingJoystick);
  }
  // startWalking doubles as a guard: a second touch during the win walk must not start the routine
  // and complete the level twice.
  if (!counts || Constants::startWalking) return;
  hide(minimap);
  start_routine(escapeWalk());
  if (Constants::Selected_Level > 2) PreferenceManager::setGamePlayFirstTwoLevels();
}

// Runs the level's end in stages: control is taken away and the walk animation plays for half a
// second, then the hero stops, the win animation starts and the HUD is told. startWalking is set
// before the first wait so that later touches already see it.
engine::Routine TavrikEscape::escapeWalk() {
  Constants::startWalking = true;
  Controller3DExample* hero = controller();
  if (hero) {
    hero->set_enabled(false);
    hide(hero->firingJoystick);
    hide(hero->gun);
    hide(hero->fireGun);
  }
  if (engine::Animator* animator = heroAnimator()) {
    animator->set_bool("fire", false);
    animator->set_float("Translate", 3);
  }
  co_await engine::wait_seconds(0.5);

  if (engine::GameObject* arrow = world().find_with_tag("arrow")) arrow->set_active(false);
  // Looked up again because objects can go away during the wait; no raw pointer from before it is
  // used after it.
  engine::Animator* animator = heroAnimator();
  if (engine::GameObject* gun = world().find_with_tag("playerGun")) {
    if (animator) animator->set_bool("fire", false);
    gun->set_active(false);
  }
  if (animator) animator->set_float("Translate", 0);
  // The sound comes a tenth of a second later, through the name registered in register_methods.
  invoke("missionCompleteSound", 0.1f);
  if (Controller3DExample* c = controller()) c->WinAnim();
  isWinCam = true;
  firsttime = false;
  if (HudScript* hud = NewHud.get()) hud->lvlComplete();
  co_await engine::wait_seconds(2);
}

void TavrikEscape::missionCompleteSound() {
  if (engine::AudioSource* source = hohoSound.get()) {
    source->clip = tarzenSound;
    source->play();
  }
}

// --- hints -----------------------------------------------------------------------------

void TavrikEscape::collectHint(engine::GameObject& hint) {
  // Level-specific counters come first, then the rewards common to all levels, and last the hint
  // is switched off and the sequence moves on.
  const int level = Constants::Selected_Level;
  PlayerLevelEndEscape::HINT_COUNT += 1;
  if (auto* mark = hint.get<engine::MiniMapItem>()) mark->remove_item();
  if (level == 4) StopPlayerToOpenDoor::hintCount += 1;
  if (level == 19) Level19Cine1::playerGetFirstHint += 1;
  if (level == Constants::CarComingLevel && (Constants::CanCarCome || Constants::CanCarGo))
    if (engine::GameObject* car = world().find_with_tag(Constants::TAGS::CarMovement))
      car->send_message(Constants::CanCarCome ? "StartCarComing" : "CarGoingStart");
  // The lock lasts one second, until ReleaseLock, so several hints touched within that second
  // advance the axe tutorial by one step.
  if (level == Constants::AxeTutorial && !hintLock) {
    hintLock = true;
    Constants::AxeTutorialInc += 1;
    invoke("ReleaseLock", 1);
  }
  if (level <= 1) Constants::tutorialIncremental += 1;
  if (level == Constants::pipeTutorialLevel || level == Constants::ladderTutorialLevel)
    Constants::ladderPipeIncremental += 1;
  if (level == Constants::superMoveTutorial || level == Constants::MagicMoveTutoral) {
    Constants::tutorialIncremental += 1;
    // The lesson opens when the counter is exactly 2, so later hints do not open it again. If the
    // saved preference says it was already done, the hero keeps his joystick and isTutorial is set
    // to false.
    if (Constants::tutorialIncremental == 2) {
      const bool done = level == Constants::superMoveTutorial
                            ? PreferenceManager::getSuperMovetutorial() == 1
                            : PreferenceManager::getMagicMovetutorial() == 1;
      if (!done) {
        if (Controller3DExample* c = controller()) c->JamJoystick = true;
        if (engine::Animator* animator = heroAnimator()) animator->set_float("Translate", 0);
      }
      if (engine::GameObject* intro = world().find_with_tag("superMoveObj"))
        if (auto* tutorial = intro->get<supermoveintroduction>()) {
          tutorial->pingTutorial = true;
          tutorial->isTutorial = !done;
        }
      if (!done && level == Constants::superMoveTutorial)
        if (engine::GameObject* colliders = world().find_with_tag("supermoveColliders"))
          colliders->set_active(false);
    }
  }
  if (level == 0) Constants::tutorial_state += 1;

  if (auto* health = game_object().get<HealthController>()) {
    // The limit leaves room for the 5 points: 95 plus 5 makes 100, while 96 would go past it.
    if (health->health <= 95)
      if (HudScript* hud = NewHud.get()) hud->onHealthPicked(5);
  }
  showHealthLabel();

  HintsSerialActivation* sequence = CurrentHint.get();
  // Read before the sequence advances below, and counted from 1: a currentHintnumber of 2 is
  // reported as CheckPoint3.
  const int number = sequence ? sequence->currentHintnumber + 1 : 1;
  GAManager::Instance()->LogDesignEvent("Mission" + std::to_string(level) + ":CheckPoint" +
                                        std::to_string(number));

  Constants::ColorChangedVariable = true;
  playCollectSound();

  HintDesc* desc = hint.get<HintDesc>();
  if (desc) desc->IsAcTive = false;
  // The hint is deactivated, not destroyed, so desc can still be read in the lines that follow.
  hint.set_active(false);
  if (desc && desc->ShoutIconHint)
    if (engine::GameObject* door = world().find_with_tag("maindoor1"))
      if (auto* body = door->get<engine::Rigidbody>())
        body->constraints = engine::RigidbodyConstraints::None;
  if (sequence) sequence->currentHintnumber += 1;
  if (desc && desc->EnemyKillTutorial1) invoke("EnemyKillTutorial1", 0.01f);
  if (desc && desc->JumpHint) invoke("JumpTutorial", 0.01f);
}

void TavrikEscape::showHealthLabel() {
  engine::TextMesh* label = HealthPowerUp.get();
  // An active label is still on its way up from an earlier hint, so it is left to finish instead
  // of being started again.
  if (!label || label->game_object().active_self()) return;
  label->text = "Health    +5";
  label->game_object().set_active(true);
  // The completion callback is directed at this object, not the label being moved, because
  // HideCashText is a method of this class.
  engine::ITween::move_to(label->game_object(), {{"y", 6000.0f},
                                                 {"time", 1.0f},
                                                 {"islocal", true},
                                                 {"oncomplete", "HideCashText"},
                                                 {"oncompletetarget", &game_object()}});
}

void TavrikEscape::HideCashText() {
  if (engine::TextMesh* label = HealthPowerUp.get()) {
    // Puts the label back at its starting height, so the next showing again rises from 5616 to
    // 6000; without this it would begin where it ended and not move.
    label->transform().set_local_position({-43.9f, 5616, 9.82f});
    label->game_object().set_active(false);
  }
}

void TavrikEscape::EnemyKillTutorial1() {
  // This passes the call on to the tutorial object, which has its own handler of the same name.
  if (engine::GameObject* tutorial = world().find_with_tag("CameraTutorial"))
    tutorial->send_message("EnemyKillTutorial1");
}

void TavrikEscape::playCollectSound() {
  if (!CollectSound) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(CollectSound);
}

// --- the last level's end ----------------------------------------------------------------

void TavrikEscape::collectEffect(engine::GameObject& object) {
  // Common to several pick-ups: sound, effect half a unit above the object, then the object goes
  // inactive. It is not destroyed, so a caller's reference stays usable afterwards.
  playCollectSound();
  if (engine::GameObject* effect = HolyEffect.get())
    world().instantiate(*effect, object.transform().position() + engine::Vec3{0, 0.5f, 0},
                        engine::Quat::identity());
  object.set_active(false);
}

void TavrikEscape::gameComplete(engine::GameObject& object) {
  collectEffect(object);
  PreferenceManager::setEscapeLevel(21);
  if (HudScript* hud = NewHud.get()) hud->lvlComplete();
}

void TavrikEscape::register_methods(engine::MethodTable<TavrikEscape>& m) {
  // These strings must match the ones given to invoke and to the tween callback exactly; the
  // compiler cannot check them.
  m.add("ReleaseLock", &TavrikEscape::ReleaseLock);
  m.add("EnemyKillTutorial1", &TavrikEscape::EnemyKillTutorial1);
  m.add("JumpTutorial", &TavrikEscape::JumpTutorial);
  m.add("missionCompleteSound", &TavrikEscape::missionCompleteSound);
  m.add("HideCashText", &TavrikEscape::HideCashText);
  registerPickupMethods(m);
  registerSideMethods(m);
}
