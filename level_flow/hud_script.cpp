/*
 * Carries the in-game HUD from the mission text to the result screen. awake opens the level-end
 * latch and starts the wait for the mission to begin, while start resets the run's shared
 * counters. During play, pick-ups and hits feed the health bar, the countdown and collectedCash. A
 * win and a loss must each take LevelEndLatch before doing anything else, so one opening of the
 * latch gives one outcome; both then reach showResultScreen through delayed calls. Rules shared
 * with HudScript_old sit in hud_rules, and Constants and PreferenceManager carry state to other
 * scripts.
 */
#include "level_flow/hud_script.h"

#include <cstdlib>

#include "combat/health_controller.h"
#include "combat/sound_manager.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_content/bonus.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/begin_screen.h"
#include "level_flow/hud_rules.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/level_win_fail.h"
#include "menus/level_up_script.h"
#include "menus/main_menu_manager.h"
#include "menus/services/leader_board_manager.h"
#include "player/controller_3d_example.h"

namespace {

// A reference that yields null is skipped, so a scene may leave out a widget that is switched
// through here.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void set_text(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}

// Without an existing menu no click is played, which lets the pause buttons work in a level that
// runs with no menu loaded.
void play_click() {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
}

void load_menu_items() {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->LoadMenuItems();
}

// The leading integer of a text, 0 when there is none (the count-up reads back
// what it shows).
int read_int(const engine::Ref<engine::Text>& label) {
  engine::Text* t = label.get();
  return t ? std::atoi(t->text.c_str()) : 0;
}

}  // namespace

// The builder places the hero from its template after the HUD was made, so
// the hero's parts are looked up when first needed.
Controller3DExample* HudScript::heroController() {
  // While the hero is not yet in the world the lookup yields nothing and is tried again on the
  // next call, so callers must test the result for null.
  if (!controller3D)
    if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
      controller3D = hero->get<Controller3DExample>();
  return controller3D.get();
}

// A receiver assigned in the scene is used as it is; the object tagged as the player is looked up
// only while the reference is empty. The result can still be null before the hero has been placed.
engine::GameObject* HudScript::receiver() {
  if (!attackAnimationEventReceiver)
    attackAnimationEventReceiver = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  return attackAnimationEventReceiver.get();
}

// --- creation and start ---------------------------------------------------------

void HudScript::awake() {
  // A new level begins: it may end once again.
  LevelEndLatch::of(world()).reopen();
  Constants::miniMapReady = false;
  // Both flags are raised before showBeginScreen is started, since that routine holds the mission
  // text back for as long as they stand.
  if (Constants::MainCinematicsLevel == Constants::Selected_Level) {
    waitForCinematics = true;
    Constants::Cinematics = true;
  }
  start_routine(showBeginScreen());
}

void HudScript::start() {
  start_routine(startRoutine());
}

void HudScript::on_disable() {
  unsubscribe();
  if (SoundManager* sounds_player = SoundManager::GetInstance()) sounds_player->StopAllSounds();
}

// The run's cash and end flags are cleared ahead of the wait. PlayerController::Instance is read
// after it, which gives other scripts the rest of the frame to set it.
engine::Routine HudScript::startRoutine() {
  Constants::enableControls = true;
  Constants::cashcollected = 0;
  set_text(txtCash, "0");
  Constants::MenuFromPause = false;
  Constants::LevelFail = false;
  if (SoundManager* sounds_player = SoundManager::GetInstance())
    sounds_player->Play(SoundManager::Sound::MENU_BG);
  co_await engine::end_of_frame();
  PreferenceManager::NumberOfTimesGameIsPlayed += 1;
  invoke("LeaderBoardCall", 2);
  invoke("setCurrentSceneValue", 4);
  SetSoundText();
  Constants::IsFirstBulletFired = false;
  playerController = PlayerController::Instance;
  hideUnownedSquadButtons();
}

void HudScript::LeaderBoardCall() {
  if (LeaderBoardManager* board = LeaderBoardManager::existing()) board->GetPlayerScore();
}

void HudScript::setCurrentSceneValue() {
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
}

// Polls every 0.1 s, after a first 0.5 s, until startMission is set and no cinematic is pending;
// then it fills the mission texts and slides the panel in.
engine::Routine HudScript::showBeginScreen() {
  co_await engine::wait_seconds(0.5);
  while (!(Constants::startMission && !waitForCinematics)) {
    // The end of the cinematic is noticed here: once Constants::Cinematics is false the wait flag
    // drops, and the loop ends at its next test if startMission is set as well.
    if (!Constants::Cinematics) waitForCinematics = false;
    co_await engine::wait_seconds(0.1);
  }
  // The flag is shared and outlives this object, so it is taken down once used. Left set, the wait
  // on the next level could pass before that mission is ready.
  Constants::startMission = false;
  timeToComplete = Constants::timeToCompleteLevel;
  // Levels up to 3 fill only the objective and type it at 0.1 s a letter. Later levels fill all
  // the mission texts and type at 0.05 s, so a 40-letter objective takes about 2 s instead of 4.
  if (Constants::Selected_Level > 3) {
    set_text(missionTitle, Constants::MissionTitle);
    set_text(Objective, Constants::Objective);
    start_routine(TextTyper(Constants::Objective, Objective, 0.05f));
    set_text(Target, Constants::Target);
    set_text(Intel, Constants::Intel);
    set_text(WinMsg, Constants::WinMessage);
    set_text(FailMsg, Constants::FailMessage);
  } else {
    set_text(Objective, Constants::Objective);
    start_routine(TextTyper(Constants::Objective, Objective, 0.1f));
  }
  if (AnimateTweenUsingPositionArray* panel = beginScreen.get()) panel->InAnimation();
}

// The source is taken by value, so the routine keeps its own copy across the waits even if
// Constants::Objective changes meanwhile.
engine::Routine HudScript::TextTyper(std::string source, engine::Ref<engine::Text> destination,
                                     float perLetter) {
  co_await engine::wait_seconds(0.1);
  // The caller has already put the whole text in the label; it is cleared here, and the first
  // letter follows 1.3 s later.
  set_text(destination, "");
  co_await engine::wait_seconds(1.3);
  // The loop has no condition of its own, so a finished text and a pressed Begin leave through the
  // same block, which shows the button. An empty source gets there on the first pass without
  // typing a letter.
  for (std::size_t typed = 0;; ++typed) {
    if (Constants::BeginPressed || typed >= source.size()) {
      // Reset here so that an old press cannot cut short the next text that is typed.
      Constants::BeginPressed = false;
      if (AnimateTweenUsingPositionArray* panel = beginScreen.get())
        if (auto* screen = panel->game_object().get<BeginScreen>()) screen->ShowBeginButton();
      co_return;
    }
    if (engine::Text* t = destination.get()) t->text += source[typed];
    if (typeSound) {
      if (auto* source_player = game_object().get<engine::AudioSource>())
        source_player->play_one_shot(typeSound);
    }
    co_await engine::wait_seconds(perLetter);
  }
}

// --- readouts ------------------------------------------------------------------------

void HudScript::updateHealthBar(float fraction) {
  engine::Image* bar = HealthBar.get();
  if (!bar) return;
  bar->set_fill_amount(fraction);
  // A fraction of 0.45 turns the bar yellow and exactly 0.3 turns it red; from 0.6 upwards the
  // colour is left as it is.
  if (fraction > 0.3f && fraction < 0.6f)
    bar->color = engine::Color::yellow();
  else if (fraction <= 0.3f)
    bar->color = engine::Color::red();
}

void HudScript::updateHUD() {
  engine::Image* bar = enemiesKilledBar.get();
  if (!bar) return;
  // Nothing in this game sets the scope-shooter's enemy total, so it is 0.
  const int total = 0;
  const int kills = Constants::getLevelKP();
  if (total > 1000) {
    set_text(txtEnemyCount, std::to_string(kills) + "/Infinity");
    bar->set_fill_amount(0);
    return;
  }
  set_text(txtEnemyCount, std::to_string(kills) + "/" + std::to_string(total));
  // The test on total keeps the division from running on 0. With a total of 0, seven kills read
  // "7/0" and the bar stays empty.
  bar->set_fill_amount(total > 0 ? static_cast<float>(kills) / static_cast<float>(total) : 0.0f);
}

// HudScript_old runs its countdown through hud_rules too, so a change to the countdown there has
// to suit both HUDs.
engine::Routine HudScript::startTimer() {
  return hud_rules::countdown(*this);
}

// --- pick-ups ------------------------------------------------------------------------

void HudScript::onHealthPicked(int amount) {
  healthPicked += amount;
  HealthController* hc = hud_rules::heal_hero(world(), amount);
  // Without a health controller, or with a total of 0, the bar is left alone, which also keeps the
  // division defined. A health of 75 out of 100 gives 0.75.
  if (hc && hc->totalHealth > 0) updateHealthBar(hc->health / hc->totalHealth);
}

void HudScript::onTimePicked(int seconds) {
  timePicked += seconds;
  TimeToComplete_Timer += seconds;
  // The rate is worked out again after the seconds are added, because it depends on the new
  // remaining time.
  rate = hud_rules::countdown_rate(TimeToComplete_Timer);
}

void HudScript::onCashPicked(int amount) {
  cashPicked += amount;
  collectedCash = engine::saturating_add(collectedCash, amount);
  // The run's cash is credited before the counter starts, because ShowScoreCounter takes a total
  // that already includes this amount.
  hud_rules::credit_run_cash(amount);
  start_routine(ShowScoreCounter(Constants::cashcollected, amount));
}

// Counts up in five equal steps and a last one for the remainder, using the label itself as the
// running value. With a total of 130 and an amount of 23 it starts at 107, adds 4 five times to
// reach 127, then adds the remaining 3 to end on 130.
engine::Routine HudScript::ShowScoreCounter(int total, int amount) {
  set_text(txtCash, std::to_string(total - amount));
  for (int i = 0; i < 5; ++i) {
    co_await engine::wait_seconds(0.1);
    set_text(txtCash, std::to_string(read_int(txtCash) + amount / 5));
  }
  co_await engine::wait_seconds(0.1);
  set_text(txtCash, std::to_string(read_int(txtCash) + amount % 5));
}

// --- win -----------------------------------------------------------------------------

int HudScript::starsForHealth(float fraction) {
  // The bounds belong to the higher rating: exactly two thirds earns 3 stars and exactly one third
  // earns 2. A win with 0.5 left earns 2, and anything under a third still earns 1.
  if (fraction >= 2.0f / 3.0f) return 3;
  if (fraction >= 1.0f / 3.0f) return 2;
  return 1;
}

// The latch lets only the first end of the level through. A win reported twice, or after a loss,
// returns before it can award stars or pay cash again.
void HudScript::lvlComplete() {
  if (!LevelEndLatch::of(world()).take(LevelEndLatch::Outcome::Won)) return;
  show(map, false);
  Constants::isLevelComplete = true;
  Constants::isGameOver = false;

  // Stars follow the health the hero walks out with; a won level takes no more damage.
  hud_rules::award_stars(world());

  // The delays order the ending: the hero is stopped after 0.5 s, guards are disabled and the
  // result screen is prepared after 2 s, and the music returns after 3 s.
  invoke("DisableAllEnemies", 2);
  if (engine::AudioSource* win = playerWin.get()) win->play();
  invoke("ResumeBgMusic", 3);
  invoke("playermovementdisabled", 0.5f);

  // Drops left lying count as cash; one the hero picked up in this very frame
  // is already in collectedCash and still waits for its end-of-frame removal.
  const int cash_before = PreferenceManager::getPlayerCash();
  for (engine::GameObject* drop : world().find_all_with_tag("CashBonus")) {
    if (drop->is_destroying()) continue;
    if (Bonus* bonus = drop->get<Bonus>())
      if (!bonus->isBonusAwarded)
        collectedCash = engine::saturating_add(collectedCash, bonus->value);
  }
  // Written once, after the leftover drops were added. With 500 stored, 120 picked up and a drop
  // of 30 still lying, 650 is stored; a sum too large for the type stays at its limit instead of
  // wrapping.
  PreferenceManager::setPlayerCash(engine::saturating_add(cash_before, collectedCash));

  hud_rules::log_mission(true);
  hud_rules::unlock_next_level();

  Is_Escapelevel = true;
  invoke("lvlCompleteFunctionality", 2);
  if (Controller3DExample* controller = heroController()) controller->JamJoystick = true;
}

// Second half of the win. It does not look at the latch, because it is also reached through
// ShowLevelCompleteFailScreen and from HudScript_old, which takes the latch itself before it hands
// its win over.
void HudScript::lvlCompleteFunctionality() {
  levelOver = true;
  // When the camera effect plays, the level-up and rating pop-ups are both passed over for this
  // win.
  if (cameraEffect && Constants::shouldRotateCamera) {
    show(cameraEffect, true);
  } else {
    const int player_level = PreferenceManager::getXP_LEVEL();
    // A Constants::level of 0 turns the check off. With 4 remembered and a player level of 5, the
    // pop-up shows 5 and 5 is remembered, so the next win at the same level shows none.
    if (Constants::level != 0 && Constants::level < player_level) {
      // The pop-up lives in the menu; without one loaded the level end goes on.
      if (MainMenuManager* menu = MainMenuManager::existing())
        if (engine::GameObject* panel = menu->LevelUp.get())
          if (auto* popup = panel->get<LevelUpScript>()) popup->ShowLevelUpScreen(player_level);
      Constants::level = player_level;
    }
    // Asks after wins on even levels from 6 on, such as 6, 8 and 10, for as long as HasRatedUs is
    // false.
    if (!PreferenceManager::HasRatedUs() && Constants::Selected_Level >= 6 &&
        Constants::Selected_Level % 2 == 0)
      invoke("DelayRateUs", 1);
  }

  // This comes before the next test on purpose, since that test reads GetTutorialPlayed and stores
  // the tutorial level only while the tutorial is not marked as played.
  if (Constants::Selected_Level >= Constants::endTutorialLevel)
    PreferenceManager::SetTutorialPlayed();
  if (Constants::Selected_Level <= 5 && PreferenceManager::getEndTutorial() <= 5 &&
      PreferenceManager::GetTutorialPlayed() != 1)
    PreferenceManager::setEndTutorial(Constants::Selected_Level);

  show(hitSprite, false);
  Constants::isGameOver = false;
  show(hudItems, false);
  show(aim, false);
  isLevelEnd = true;
  showResultScreen();

  if (SoundManager* sounds_player = SoundManager::GetInstance())
    sounds_player->StopSound(SoundManager::Sound::PANIC);
  // Repeated here because this method can be reached without the delayed DisableAllEnemies call
  // that lvlComplete sets up.
  hud_rules::disable_guards(world());
}

// Win and loss open the same screen. What differs is Constants::isGameOver, which the callers set
// beforehand: false for a win, true for a loss.
void HudScript::showResultScreen() {
  if (LevelWinFail* result = levelFailComplete.get())
    result->game_object().set_active(true);
  else if (engine::GameObject* own = resultScreen.get())
    own->set_active(true);
}

void HudScript::DelayRateUs() {
  show(RateUs, true);
}

void HudScript::DisableAllEnemies() {
  hud_rules::disable_guards(world());
}

void HudScript::playermovementdisabled() {
  hud_rules::stop_hero(world().find_with_tag(Constants::MORLUN_TAG_PLAYER));
}

void HudScript::ResumeBgMusic() {
  hud_rules::set_music_volume(world(), hud_rules::kMusicVolume);
}

// --- loss ------------------------------------------------------------------------------

void HudScript::onPlayerHit(float health, float maximum) {
  if (maximum > 0) updateHealthBar(health / maximum);
  if (health > 0) return;
  // gameOver tests the latch as well, but leaving here also keeps record_survival_best from
  // running for a hit that lands after the level has ended.
  if (LevelEndLatch::of(world()).taken()) return;
  gameOver();
  hud_rules::record_survival_best();
}

// Starts the loss and spreads it out: the hero is stopped after 0.5 s, onGameOver opens the result
// screen after 3 s, and the music returns after 5 s.
void HudScript::gameOver() {
  if (!LevelEndLatch::of(world()).take(LevelEndLatch::Outcome::Lost)) return;
  if (engine::AudioSource* lose = playerLoose.get()) lose->play();
  invoke("ResumeBgMusic", 5);
  hud_rules::calm_guards(world());
  invoke("onGameOver", 3);
  invoke("playermovementdisabled", 0.5f);
}

void HudScript::onGameOver() {
  levelOver = true;
  hud_rules::log_mission(false);
  Constants::isGameOver = true;
  Constants::LevelFail = true;
  show(hudItems, false);
  show(aim, false);
  show(map, false);
  isLevelEnd = true;
  showResultScreen();
}

// --- back key --------------------------------------------------------------------------

void HudScript::OnMenuPressed() {
  ++menuPressedCount;
  // Clears what a pause or the level end may have left behind, meaning a changed time scale,
  // lowered music and a paused game, before the routine leaves for the menu.
  world().time().set_time_scale(1);
  ResumeBgMusic();
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  Methods::resumeGame();
  start_routine(onMenuPressedRoutine());
}

engine::Routine HudScript::onMenuPressedRoutine() {
  hud_rules::show_interstitial(world());
  co_await engine::fixed_step();
  hud_rules::leave_for(world(), Constants::SceneName::Menu);
}

// --- action buttons ----------------------------------------------------------------------

void HudScript::punch() {
  // The attack buttons share this pattern: a press is dropped while enableControls is false,
  // otherwise a message goes to the receiver by name. The strings must therefore match the names
  // the receiver handles.
  if (!Constants::enableControls) return;
  if (engine::GameObject* r = receiver()) r->send_message("startPunching");
}

void HudScript::kick() {
  if (!Constants::enableControls) return;
  if (engine::GameObject* r = receiver()) r->send_message("startKicking");
}

void HudScript::superMove() {
  if (!Constants::enableControls) return;
  if (engine::GameObject* r = receiver()) r->send_message("startSuperMove");
}

void HudScript::UseAxe() {
  if (!Constants::enableControls) return;
  if (engine::GameObject* r = receiver()) r->send_message("useAxe");
}

void HudScript::FreezeEnemies() {
  engine::Image* filler = SuperMoveFiller.get();
  // Works only with a full bar. Emptying it a few lines below makes a second press fail this test
  // until refillFreeze has filled it again.
  if (!filler || filler->fill_amount() != 1) return;
  // Blocks punch, kick, superMove and UseAxe as well. refillFreeze only refills the bar and does
  // not touch this flag.
  Constants::enableControls = false;
  filler->set_fill_amount(0);
  if (engine::GameObject* r = receiver()) r->send_message("FreezeEnemies");
  start_routine(refillFreeze());
}

// Waits 1 s, then adds about 0.057 every 0.5 s. After 17 steps the bar stands near 0.971 and the
// 18th fills it, about 9.5 s after the press. The test for exactly 1 relies on the image capping
// its fill amount at 1.
engine::Routine HudScript::refillFreeze() {
  co_await engine::wait_seconds(1);
  while (true) {
    engine::Image* filler = SuperMoveFiller.get();
    if (!filler || filler->fill_amount() == 1) co_return;
    filler->set_fill_amount(filler->fill_amount() + 0.057142857f);
    co_await engine::wait_seconds(0.5);
  }
}

void HudScript::TestTourch() {
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) return;
  auto* animator = hero->get<engine::Animator>();
  // Leaves before any flag changes, so isTourchUsing cannot drift away from the animation when
  // there is no animator. A missing torch object, by contrast, does not stop the switch.
  if (!animator) return;
  auto* controller = hero->get<Controller3DExample>();
  engine::GameObject* torch = controller ? controller->Torch.get() : nullptr;
  if (Constants::isTourchUsing) {
    Constants::isTourchUsing = false;
    if (torch) torch->set_active(false);
    Constants::isUsingOtherComponent = true;
    animator->set_bool("isHoldingTourch", false);
  } else {
    Constants::isTourchUsing = true;
    animator->set_bool("isHoldingTourch", true);
    Constants::isUsingOtherComponent = false;
    if (torch) torch->set_active(true);
  }
}

void HudScript::Climbing() {
  // On level 2, while the climb tutorial is still open, a press also sets its step to 1; the climb
  // message is sent in either case.
  if (Constants::Selected_Level == 2 && PreferenceManager::getClimbTutorial() == 0)
    tutorialScripts::climbStep = 1;
  if (engine::GameObject* r = receiver()) r->send_message("startClimbing");
}

void HudScript::ClimbDown() {
  const bool in_tutorial =
      Constants::Selected_Level == 2 && PreferenceManager::getClimbTutorial() == 0;
  if (in_tutorial) {
    // During the tutorial the button counts only at step 3 and moves it on to 4; at other steps
    // the press is ignored and no message is sent. Outside the tutorial the press goes straight
    // through.
    if (tutorialScripts::climbStep != 3) return;
    tutorialScripts::climbStep = 4;
  }
  if (engine::GameObject* r = receiver()) r->send_message("climbDown");
}

// --- pause panel ---------------------------------------------------------------------------

void HudScript::onPause() {
  show(aim, false);
  Methods::pauseGame();
  show(hudItems, false);
  show(pausePanel, true);
  show(hitSprite, false);
  show(GameItems, false);
  // A second pause while the panel shows must not take the muted volumes for
  // the real ones: sources already muted keep their remembered volume.
  if (!pausedByPanel_) {
    sounds.clear();
    ActualVolumes.clear();
  }
  pausedByPanel_ = true;
  for (engine::AudioSource* source : world().find_objects_of_type<engine::AudioSource>()) {
    bool known = false;
    for (const auto& s : sounds) known |= s.get() == source;
    if (known) continue;
    // Both lists must grow together, since restoreVolumes pairs them by index. A source that
    // appeared after the first pause is not known yet, so it is recorded and muted here too.
    sounds.emplace_back(source);
    ActualVolumes.push_back(source->volume);
    source->volume = 0;
  }
}

// Sources destroyed during the pause are skipped. Dropping pausedByPanel_ lets the next onPause
// clear the lists and record fresh volumes.
void HudScript::restoreVolumes() {
  for (std::size_t i = 0; i < sounds.size() && i < ActualVolumes.size(); ++i)
    if (engine::AudioSource* source = sounds[i].get()) source->volume = ActualVolumes[i];
  pausedByPanel_ = false;
}

void HudScript::onPauseNo() {
  play_click();
  engine::GameObject* scope = zoomScope.get();
  // The aim stays hidden if the player paused with the zoom scope open.
  if (!(scope && scope->active_self())) show(aim, true);
  Methods::resumeGame();
  show(GameItems, true);
  show(hudItems, true);
  show(pausePanel, false);
  restoreVolumes();
}

void HudScript::onPauseYes() {
  play_click();
  // Volumes go back before the level is left, because the sound player outlives it and its sources
  // may be among the muted ones.
  restoreVolumes();
  Constants::MenuFromPause = true;
  isLevelEnd = true;
  Methods::resumeGame();
  hud_rules::leave_for(world(), Constants::SceneName::Menu);
  Constants::isFromGame = true;
  load_menu_items();
}

// Only pauses the game; the panel, the hidden widgets and the muting belong to onPause.
void HudScript::OnPausePressed() {
  Methods::pauseGame();
}

void HudScript::OnResumePressed() {
  Methods::resumeGame();
}

// --- sound switch and small panels -----------------------------------------------------------

void HudScript::SetSoundText() {
  if (engine::TextMesh* label = SoundText.get())
    label->text = PreferenceManager::getSoundStatus() ? "Sound/On" : "Sound/Off";
}

void HudScript::OnSound() {
  const bool was_on = PreferenceManager::getSoundStatus();
  PreferenceManager::setSoundStatus(!was_on);
  // The label follows the value read before the switch, so it has to be the reverse of was_on.
  if (engine::TextMesh* label = SoundText.get()) label->text = was_on ? "Sound/Off" : "Sound/On";
}

void HudScript::ShowMissionDetailDialog(bool on) {
  show(MissionDetailsDialog, on);
}

void HudScript::ShowCivilianWarning(bool on) {
  show(CivilianWarning, on);
}

void HudScript::SetFailReasonText(std::string text) {
  set_text(failReasonText, text);
}

void HudScript::disableLvlComplete() {
  if (LevelWinFail* result = levelFailComplete.get()) result->game_object().set_active(false);
  show(aim, true);
}

void HudScript::enableStickyButton() {
  // Applies to level 4 alone, where the button keeps its place until at least one of the two
  // tutorials has been completed.
  if (Constants::Selected_Level != 4) return;
  AnimateTweenUsingPositionArray* button = stickyButton.get();
  if (!button) return;
  if (OrvantTutorialPreferenceManager::GetHasBeenThroughSquadChangeTutorial())
    button->MoveToPostion(0, false, 0.1f);
  if (OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial3())
    button->MoveToPostion(0, false, 0.1f);
}

void HudScript::UpdateCoin() {
  set_text(txtCoin, std::to_string(Constants::getPlayerCoins()));
}

// Writes to the same label that ShowScoreCounter reads back, so a call in the middle of a count-up
// changes the number its next step adds to.
void HudScript::UpdateCash() {
  set_text(txtCash, std::to_string(Constants::getPlayerCash()));
}

int HudScript::getCurrentLevel() const {
  return Constants::Selected_Level;
}

// The names invoke uses are looked up in this table, so a method called after a delay needs an
// entry whose string matches the one passed to invoke. Scope-shooter names are added by
// register_scope_methods.
void HudScript::register_methods(engine::MethodTable<HudScript>& m) {
  m.add("OnMenuPressed", &HudScript::OnMenuPressed);
  register_scope_methods(m);
  m.add("startTimer", &HudScript::startTimer);
  m.add("lvlComplete", &HudScript::lvlComplete);
  m.add("lvlCompleteFunctionality", &HudScript::lvlCompleteFunctionality);
  m.add("ShowLevelCompleteFailScreen", &HudScript::ShowLevelCompleteFailScreen);
  m.add("gameOver", &HudScript::gameOver);
  m.add("onGameOver", &HudScript::onGameOver);
  m.add("DisableAllEnemies", &HudScript::DisableAllEnemies);
  m.add("ResumeBgMusic", &HudScript::ResumeBgMusic);
  m.add("playermovementdisabled", &HudScript::playermovementdisabled);
  m.add("DelayRateUs", &HudScript::DelayRateUs);
  m.add("LeaderBoardCall", &HudScript::LeaderBoardCall);
  m.add("setCurrentSceneValue", &HudScript::setCurrentSceneValue);
  m.add("updateHUD", &HudScript::updateHUD);
  m.add("punch", &HudScript::punch);
  m.add("kick", &HudScript::kick);
  m.add("superMove", &HudScript::superMove);
  m.add("UseAxe", &HudScript::UseAxe);
  m.add("FreezeEnemies", &HudScript::FreezeEnemies);
  m.add("TestTourch", &HudScript::TestTourch);
  m.add("Climbing", &HudScript::Climbing);
  m.add("ClimbDown", &HudScript::ClimbDown);
  m.add("onPause", &HudScript::onPause);
  m.add("onPauseNo", &HudScript::onPauseNo);
  m.add("onPauseYes", &HudScript::onPauseYes);
  m.add("OnPausePressed", &HudScript::OnPausePressed);
  m.add("InvokePause", &HudScript::InvokePause);
  m.add("OnResumePressed", &HudScript::OnResumePressed);
  m.add("OnSound", &HudScript::OnSound);
  m.add("ShowMissionDetailDialog", &HudScript::ShowMissionDetailDialog);
  m.add("ShowCivilianWarning", &HudScript::ShowCivilianWarning);
  m.add("SetFailReasonText", &HudScript::SetFailReasonText);
  m.add("disableLvlComplete", &HudScript::disableLvlComplete);
  m.add("enableStickyButton", &HudScript::enableStickyButton);
  m.add("UpdateCoin", &HudScript::UpdateCoin);
  m.add("UpdateCash", &HudScript::UpdateCash);
  m.add("setLevelOver", &HudScript::setLevelOver);
}
