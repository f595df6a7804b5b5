/*
 * Takes a level from its mission panel to a result panel. Continuing starts the mission at once or
 * after one of two camera flights, and these paths meet in startMission, which wakes the guards
 * and starts both countdown routines by name. LevelEndLatch admits one outcome per opening, and
 * OnRevivePressed opens it again. A loss shows this class's own panel, while a win without the
 * camera turn is handed to HudScript if the scene has one. Menu, next and retry first pass through
 * leaveResultPanel, then change scene in a routine.
 */
#include "level_flow/hud_script_old.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/net/url_opener.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/enemy_spawn_manager.h"
#include "level_flow/hud_rules.h"
#include "level_flow/hud_script.h"
#include "level_flow/level_end_latch.h"
#include "level_flow/level_win_fail_old.h"
#include "level_flow/riot_definition_loader.h"
#include "level_flow/show_hint_dailog.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "level_flow/zombie_flyby.h"
#include "menus/energy_manager.h"
#include "menus/scene_spawn_manager.h"
#include "menus/services/ga_manager.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace {

// Scene that both the next and the retry button load in riot mode, without going through the
// loading screen.
constexpr const char* kRiotScene = "hintMode";

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void set_text(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* t = label.get()) t->text = text;
}

// As the callers use it, position 0 brings a panel in and position 1 takes it away.
void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int position) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(position);
}

void log_design(const std::string& text) {
  GAManager::Instance()->LogDesignEvent(text);
}

std::string level_text() {
  return std::to_string(Constants::Selected_Level);
}

// With no constraints left, a body is free to move and turn, so a door held shut by them can be
// pushed open. Tagged objects without a Rigidbody are skipped.
void clear_constraints_of_tagged(engine::World& world, const std::string& tag) {
  for (engine::GameObject* object : world.find_all_with_tag(tag))
    if (auto* body = object->get<engine::Rigidbody>())
      body->constraints = engine::RigidbodyConstraints::None;
}

}  // namespace

// --- enabling and start --------------------------------------------------------------

void HudScript_old::on_enable() {
  Constants::IsGamePause = false;
  Constants::isLevelComplete = false;
  if (Constants::Selected_Level == 4) clear_constraints_of_tagged(world(), "Level4Door");
  if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL) show(timepanel, false);
  // A stored 1 means the tutorial is done, the same reading startMission uses, so the button is
  // offered from the start only after its tutorial.
  if (PreferenceManager::getSuperMovetutorial() == 1) show(SuperMove, true);
  Constants::cashcollected = 0;
  Constants::lastSurvKilled = 0;
  // Starts out true; delayedWin sets it to false, and a loss sets it to true again.
  Constants::isGameOver = true;
}

void HudScript_old::start() {
  set_text(txtCash, std::to_string(collectedCash));
  // The controls stay hidden behind the mission panel until startMission shows them.
  show(hudItems, false);
  slide(MissionScreen, 0);
  Constants::isContinuePressed = false;
}

// Prefers the assigned player and otherwise searches by tag on each call, without keeping the
// result. It can return null, so callers test it.
engine::GameObject* HudScript_old::hero() const {
  if (engine::GameObject* p = player.get()) return p;
  return world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
}

// The camera flights switch Follow off while they move the rig themselves; MissionStart switches
// it on again.
void HudScript_old::setFollow(bool on) {
  if (engine::GameObject* rig = cam.get())
    if (auto* follow = rig->get<Follow>()) follow->set_enabled(on);
}

// --- mission start -----------------------------------------------------------------------

void HudScript_old::onMissionContinuePressed() {
  Constants::isLevelComplete = false;
  const std::string level = level_text();
  // The flight's target is the object named after the level number, so "6" on level 6. If several
  // match, the last one wins; if none does, camTarget keeps its assigned value.
  for (const auto& candidate : showEnemyLevels)
    if (engine::GameObject* o = candidate.get(); o && o->name() == level) camTarget = o;

  const int selected = Constants::Selected_Level;
  // One level gets the cave flight, levels 6 and 8 get the zombie flight, and the others start at
  // once. Both flights begin 1 s later, after the mission panel has had time to slide away.
  if (selected == Constants::zombieRotate) {
    slide(MissionScreen, 1);
    invoke("Delay", 1);
  } else if (selected == 6 || selected == 8) {
    slide(MissionScreen, 1);
    invoke("ShowZombies", 1);
  } else {
    slide(MissionScreen, 1);
    if (selected == 3) Constants::showTruck = true;
    // Follow was not switched off on this path, so it need not be switched on.
    startMission(false);
  }
}

// A step in between: invoke calls a registered method by name, and this one then starts the flight
// routine.
void HudScript_old::Delay() {
  start_routine(caveFlyBy());
}

// Flies to the target, turns on the spot, returns to camReset and swings round to a yaw of 190
// before the mission starts. References are read again after the waits, because the camera may be
// gone by then.
engine::Routine HudScript_old::caveFlyBy() {
  engine::GameObject* camera = cam.get();
  engine::GameObject* target = camTarget.get();
  // Without a camera or a target the flight is skipped and the mission starts right away, so a
  // scene lacking them can still be played.
  if (!camera || !target) {
    MissionStart();
    co_return;
  }
  setFollow(false);
  camera->transform().set_forward(target->transform().position() - camera->transform().position());
  // The tween works in local space, so the target's local position has to make sense under the
  // camera's own parent.
  engine::ITween::move_to(
      *camera,
      {{"position", target->transform().local_position()}, {"time", 3.0f}, {"islocal", true}});
  co_await engine::wait_seconds(2);
  // Turns by 1 degree a frame, 200 degrees in all. The length depends on the frame rate: about 3.3
  // s at 60 frames a second. It starts after 2 s of a 3 s move, so the two overlap.
  for (int i = 0; i < 200; ++i) {
    if (engine::GameObject* c = cam.get()) c->transform().rotate({0, 1, 0});
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(1);
  if (engine::GameObject* back = camReset.get())
    if (engine::GameObject* c = cam.get())
      engine::ITween::move_to(*c, back->transform().position(), 3);
  co_await engine::wait_seconds(3);
  while (lerpCoBool) {
    engine::GameObject* c = cam.get();
    if (!c) break;
    engine::Vec3 euler = c->transform().euler_angles();
    // Closes a delta_time share of the gap each frame, so the swing slows as it nears 190. At 60
    // frames a second a yaw of 130 first moves by about 1 degree. Being within the last degree
    // counts as arrived, because the steps keep shrinking and would take long to hit 190 exactly.
    euler.y = engine::mathf::lerp_angle(euler.y, 190, world().time().delta_time());
    c->transform().set_euler_angles(euler);
    if (euler.y >= 189 && euler.y <= 190) lerpCoBool = false;
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(1);
  MissionStart();
}

void HudScript_old::ShowZombies() {
  engine::GameObject* camera = cam.get();
  engine::GameObject* target = camTarget.get();
  setFollow(false);
  // Follow is already off at this point; going through MissionStart rather than
  // startMission(false) switches it on again.
  if (!camera || !target) {
    invoke("MissionStart", 0);
    return;
  }
  zombie_flyby::glide_out(*camera, *target, 4);
  invoke("ZombieCamReset", 5);
}

void HudScript_old::ZombieCamReset() {
  engine::GameObject* camera = cam.get();
  engine::GameObject* back = camReset.get();
  if (camera && back) zombie_flyby::glide_back(*camera, *back, 4);
  // Scheduled even if the camera or its reset point is gone, so the level cannot get stuck between
  // flight and mission.
  invoke("MissionStart", 3);
}

// Entry point for invoke after a flight. It passes true because the flights have switched Follow
// off.
void HudScript_old::MissionStart() {
  startMission(true);
}

void HudScript_old::startMission(bool enableFollow) {
  if (enableFollow) setFollow(true);
  missionStarted = true;
  Constants::isContinuePressed = true;
  show(hudItems, true);
  const int level = Constants::Selected_Level;
  // Hides the pause button while the tutorial of this level is unfinished. On level 2 with a
  // stored fight tutorial value of 0 the button goes; with 1 it stays.
  const bool tutorialPending =
      (level == 1 && PreferenceManager::getMovementtutorial() != 1) ||
      (level == 2 && PreferenceManager::getFighttutorial() != 1) ||
      (level == 3 && PreferenceManager::GetFireExtinguisherTutorial() != 1) ||
      (level == 4 && PreferenceManager::getcarttutorial() != 1) ||
      (level == Constants::superMoveTutorial && PreferenceManager::getSuperMovetutorial() != 1);
  if (tutorialPending) show(pauseBtn, false);
  // The riot scene holds its own spawner, which wakes its guards itself.
  if (TavrikSpawnManager* builder = spawnManager.get())
    builder->EnableEnemiesAndKids();
  else if (auto* riot = world().find_object_of_type<EnemySpawnManager>())
    riot->EnableEnemies();
  else
    world().log().info("HudScript_old: no gameplay builder in this scene; guards not woken here");
  // Both routines are stopped before they are started, so a second mission start cannot leave two
  // countdowns running side by side. They are started by name so that they can be stopped by name.
  stop_routine("startTimer");
  stop_routine("TimerProgress");
  start_routine("TimerProgress");
  start_routine("startTimer");
}

// --- countdown ------------------------------------------------------------------------------

engine::Routine HudScript_old::startTimer() {
  return hud_rules::countdown(*this);
}

// Drains i_timerBar from 1 to 0 by delta time multiplied by rate; a rate of 0.02 would empty it in
// 50 s. The rate is read afresh each frame, so a new one takes effect while the bar is running.
engine::Routine HudScript_old::TimerProgress() {
  rate = hud_rules::countdown_rate(timeToComplete);
  i_timerBar = 1;
  while (i_timerBar > 0) {
    co_await engine::next_frame();
    i_timerBar -= world().time().delta_time() * rate;
  }
}

// --- pick-ups ----------------------------------------------------------------------------------

void HudScript_old::onCashPicked(int amount) {
  cashPicked += amount;
  collectedCash = engine::saturating_add(collectedCash, amount);
  hud_rules::credit_run_cash(amount);
  // Shows collectedCash, the sum that lvlComplete pays out on a win.
  set_text(txtCash, std::to_string(collectedCash));
}

void HudScript_old::onHealthPicked(int amount) {
  hud_rules::heal_hero(world(), amount);
}

void HudScript_old::onTimePicked(int seconds) {
  TimeToComplete_Timer += seconds;
  // The running TimerProgress picks the new rate up on its next frame, so it need not be
  // restarted.
  rate = hud_rules::countdown_rate(TimeToComplete_Timer);
}

// --- pause ---------------------------------------------------------------------------------------

void HudScript_old::OnPausePressed() {
  // Before the mission starts the mission panel is still in charge, so a press on pause is
  // ignored.
  if (!missionStarted) return;
  Constants::IsGamePause = true;
  // A resume shortly before must not bring the controls back over the panel.
  cancel_invoke("showHudItemsAfterResume");
  show(hudItems, false);
  slide(pausePanel_, 0);
  // The game is paused 0.9 s later, which gives the panel time to slide in first. OnResumePressed
  // cancels this call if it comes sooner.
  invoke("pauseAfterDelay", 0.9f);
}

void HudScript_old::pauseAfterDelay() {
  Methods::pauseGame();
}

void HudScript_old::OnResumePressed() {
  Constants::IsGamePause = false;
  // A pause still waiting to stop time would freeze the resumed game with its
  // panel gone; drop it, and the hint dialog's too.
  cancel_invoke("pauseAfterDelay");
  for (ShowHintDailog* dialog : world().find_objects_of_type<ShowHintDailog>(true))
    dialog->CancelPendingPause();
  slide(pausePanel_, 1);
  Methods::resumeGame();
  invoke("showHudItemsAfterResume", 0.9f);
}

void HudScript_old::showHudItemsAfterResume() {
  // Without this test, a resume before the mission has started would put the controls over the
  // mission panel.
  if (missionStarted) show(hudItems, true);
}

// Unlike OnPausePressed this pauses at once, works before the mission has started and hides the
// fire buttons too.
void HudScript_old::onBackPause() {
  Methods::pauseGame();
  show(hudItems, false);
  slide(pausePanel_, 0);
  show(fireButtons, false);
}

// --- loss
// ------------------------------------------------------------------------------------------

void HudScript_old::onPlayerHit(float health, float maximum) {
  // Hits are recorded even after the level has ended; the tests below only decide whether one of
  // them ends it.
  playerHits.push_back({health, maximum});
  if (health > 0) return;
  if (LevelEndLatch::of(world()).taken()) return;
  gameOver();
  hud_rules::record_survival_best();
}

// Full loss path: the latch, an advert, the sound, then delayedFail for the panel. The hero is
// stopped after 0.5 s and the music returns after 5 s.
void HudScript_old::gameOver() {
  if (!LevelEndLatch::of(world()).take(LevelEndLatch::Outcome::Lost)) return;
  hud_rules::show_interstitial(world());
  Methods::resumeGame();
  if (engine::AudioSource* lose = playerLoose.get()) lose->play();
  invoke("ResumeBgMusic", 5);
  start_routine(delayedFail());
  invoke("playermovementdisabled", 0.5f);
}

// A shorter loss that takes the same latch and ends in the same routine as gameOver, but plays no
// sound and sets up no delayed calls for the hero or the music.
void HudScript_old::showGameoverAfterDelay2() {
  if (!LevelEndLatch::of(world()).take(LevelEndLatch::Outcome::Lost)) return;
  hud_rules::show_interstitial(world());
  start_routine(delayedFail());
}

engine::Routine HudScript_old::delayedFail() {
  hud_rules::calm_guards(world());
  levelOver = true;
  Constants::isGameOver = true;
  show(hudItems, false);
  if (engine::GameObject* effect = cameraEffect2.get()) {
    // Detached first, so the effect turns on its own and is not carried along by a moving parent.
    effect->transform().set_parent(nullptr);
    world().time().set_time_scale(0.2f);
    effect->set_active(true);
    // Turns back by 500 degrees, a little under one and a half rounds, and restores normal time
    // when done. The callback asks for the current world instead of using this object, since the
    // HUD may be gone when the turn ends.
    engine::Tweens::rotate_around(*effect, {0, 1, 0}, -500, 1).set_on_complete([] {
      if (engine::World* w = engine::World::current_or_null()) w->time().set_time_scale(1);
    });
  }
  co_await engine::wait_seconds(0.1);
  showResultPanel();
  hud_rules::log_mission(false);
}

// Used for a loss, for a win after the camera turn and for a win in a scene without HudScript. The
// panel is activated before it is told to slide; one without the tween component simply appears in
// place.
void HudScript_old::showResultPanel() {
  engine::GameObject* panel = levelFailComplete.get();
  if (!panel) return;
  panel->set_active(true);
  if (auto* slider = panel->get<AnimateTweenUsingPositionArray>()) slider->MoveToPostion(0);
}

void HudScript_old::playermovementdisabled() {
  hud_rules::stop_hero(hero());
}

void HudScript_old::ResumeBgMusic() {
  hud_rules::set_music_volume(world(), hud_rules::kMusicVolume);
}

void HudScript_old::DisableAllEnemies() {
  hud_rules::disable_guards(world());
}

// --- win
// ---------------------------------------------------------------------------------------------

void HudScript_old::lvlComplete(int /*flag*/) {
  // The argument is ignored. The latch turns away a second win or a win after a loss, so the stars
  // and cash below are granted once.
  if (!LevelEndLatch::of(world()).take(LevelEndLatch::Outcome::Won)) return;
  Constants::isLevelComplete = true;

  // Stars by the same rule as the in-game HUD: the health the hero walks out
  // with. A StarsEarned left over from an earlier level must not be stored.
  hud_rules::award_stars(world());

  invoke("DisableAllEnemies", 2);
  if (engine::AudioSource* win = playerWin.get()) win->play();
  invoke("ResumeBgMusic", 3);
  invoke("playermovementdisabled", 0.5f);

  // Pays what was picked up and nothing more; cash still lying in the level is not added here,
  // unlike in HudScript::lvlComplete.
  PreferenceManager::incrementPlayerCash(collectedCash);
  hud_rules::log_mission(true);
  hud_rules::unlock_next_level();
  start_routine(delayedWin());
}

// Shows the win without taking the latch, so it grants no stars, cash or unlock.
void HudScript_old::ShowLevelCompleteFailScreen() {
  start_routine(delayedWin());
}

// Two ways to show a win: with a camera effect the slow turn leads to this class's own panel,
// otherwise the win is handed over after 1 s.
engine::Routine HudScript_old::delayedWin() {
  levelOver = true;
  Constants::isGameOver = false;
  show(hudItems, false);
  if (cameraEffect && Constants::shouldRotateCamera) {
    show(cameraEffect, true);
    start_routine(cameraTurn());
    // cameraTurn shows the panel by itself, so going on to handOverWin would present the win
    // twice.
    co_return;
  }
  co_await engine::wait_seconds(1);
  // Runs before the hand-over because it stores the new player level in Constants::level.
  // HudScript then finds both levels equal and does not raise a second level-up pop-up.
  levelUpCheck();
  handOverWin();
}

// Prefers the HudScript on the tagged HUD object and falls back to one found anywhere in the
// scene. It calls lvlCompleteFunctionality rather than lvlComplete, which would return at once on
// the latch this class has taken for the win.
void HudScript_old::handOverWin() {
  engine::GameObject* hud = world().find_with_tag(Constants::T_HUD);
  HudScript* current = hud ? hud->get<HudScript>() : nullptr;
  if (!current) current = world().find_object_of_type<HudScript>();
  if (current) {
    current->lvlCompleteFunctionality();
    return;
  }
  // The riot scene has no in-game HUD: its own result panel shows the win.
  world().log().info("HudScript_old: no in-game HUD in this scene; showing the earlier result");
  showResultPanel();
}

void HudScript_old::SlowZoom() {
  if (engine::GameObject* effect = cameraEffect.get())
    engine::Tweens::rotate_x(*effect, 11.26f, 0.5f)
        .set_on_complete([self = engine::Ref<HudScript_old>(this)] {
          // The callback holds a reference and tests it, because the HUD may be destroyed during
          // the half-second tilt. Without a camera effect neither the tilt nor the turn takes
          // place.
          if (self) self->start_routine(self->cameraTurn());
        });
}

engine::Routine HudScript_old::cameraTurn() {
  world().time().set_time_scale(0.2f);
  // The 3 s turn is not waited for; the level-up check, the animation and the panel follow while
  // it may still be running.
  if (engine::GameObject* effect = cameraEffect.get())
    engine::Tweens::rotate_around(*effect, {0, 1, 0}, 216, 3);
  co_await engine::wait_seconds(0.1);
  levelUpCheck();
  if (engine::GameObject* h = hero())
    if (auto* animator = h->get<engine::Animator>()) animator->set_integer("State", 20);
  co_await engine::wait_seconds(1);
  // The time scale stays at 0.2 until a button of the result panel resets it.
  showResultPanel();
}

// Does nothing while Constants::level is 0. A rise from 4 to 6 shows one pop-up, for 6, and
// remembers 6.
void HudScript_old::levelUpCheck() {
  const int playerLevel = PreferenceManager::getXP_LEVEL();
  if (Constants::level != 0 && Constants::level < playerLevel) {
    ShowLevelUpScreen(playerLevel);
    Constants::level = playerLevel;
  }
}

// --- level-up and rate-us pop-ups ------------------------------------------------------------

void HudScript_old::ShowLevelUpScreen(int level) {
  set_text(levelUpScreenVal, std::to_string(level));
  slide(LevelUp, 0);
  EnergyManager::FillEnergy();
  hud_rules::set_music_volume(world(), 0);
  // From level 3 on, a player who has not answered yet gets the rating panel in place of the
  // result panel. Only this branch schedules the music's return; otherwise the volume set to 0
  // above lasts until another ResumeBgMusic call or a result button.
  if (level >= 3 && !PreferenceManager::HasRatedUs()) {
    Methods::playSound(levelUpSound.get());
    invoke("ResumeBgMusic", 5);
    slide(RateUs, 0);
    show(levelFailComplete, false);
  }
}

void HudScript_old::OnLevelUpContinuePressed() {
  if (AnimateTweenUsingPositionArray* panel = LevelUp.get())
    panel->MoveToPostion(1, false, 0, [] {});
}

void HudScript_old::RateUsYES() {
  PreferenceManager::HasRatedUs(true);
  // No rating address is set for this build; the opener refuses the empty one.
  world().service<engine::UrlOpener>().open("");
}

// A refusal is stored like a rating, so the question does not come back. RateUsLATER stores
// nothing, and a later level-up may ask again.
void HudScript_old::RateUsNO() {
  PreferenceManager::HasRatedUs(true);
  slide(RateUs, 1);
}

void HudScript_old::RateUsLATER() {
  slide(RateUs, 1);
}

// --- result panel buttons --------------------------------------------------------------------

// Shared first steps of the panel's buttons; false while an advert shows.
bool HudScript_old::leaveResultPanel() {
  if (LevelWinFail_old::isAdshowing) return false;
  world().time().set_time_scale(1);
  // ShowLevelUpScreen may have turned the music down to 0, so its volume is restored before the
  // scene is left.
  hud_rules::set_music_volume(world(), hud_rules::kMusicVolume);
  Methods::resumeGame();
  return true;
}

void HudScript_old::OnMenuPressed() {
  if (!leaveResultPanel()) return;
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  // Started by name, as the next and retry routines are, so each needs its entry in
  // register_methods.
  start_routine("onMenuPressedRoutine");
}

engine::Routine HudScript_old::onMenuPressedRoutine() {
  hud_rules::show_interstitial(world());
  co_await engine::fixed_step();
  hud_rules::leave_for(world(), Constants::SceneName::Menu);
}

void HudScript_old::onNextPressed() {
  if (!leaveResultPanel()) return;
  // Level 0 has no next level to go to; its button leads back to the menu.
  start_routine(Constants::Selected_Level == 0 ? "onMenuPressedRoutine" : "onNextPressedRoutine");
}

engine::Routine HudScript_old::onNextPressedRoutine() {
  co_await engine::end_of_frame();
  hud_rules::show_interstitial(world());
  co_await engine::fixed_step();
  // Past the last riot night there is no next one: back to the menu.
  const bool lastNight = Constants::SelectedGameMode == Constants::GAME_MODE::RIOT &&
                         Constants::Selected_Level >= kRiotLevels;
  // Raised only after lastNight was worked out. The other way round, the last night but one would
  // already count as the last and send the player to the menu.
  Constants::Selected_Level += 1;
  log_design("MissionComplete:Continue");
  // Energy is spent only when a level is really loaded. After the last riot night, or with too
  // little energy, the menu opens and nothing is used.
  if (!lastNight && EnergyManager::HasEnoughEnergyToPlay()) {
    EnergyManager::UseEnergy();
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT)
      world().load_scene(kRiotScene);
    else
      world().load_scene(Constants::SceneName::Loading);
  } else {
    hud_rules::leave_for(world(), Constants::SceneName::Menu);
  }
}

void HudScript_old::onRetryPressed() {
  if (!leaveResultPanel()) return;
  hud_rules::show_interstitial(world());
  start_routine("onRetryPressedRoutine");
}

engine::Routine HudScript_old::onRetryPressedRoutine() {
  Constants::isLevelComplete = false;
  hud_rules::show_interstitial(world());
  co_await engine::fixed_step();
  // Retry costs energy like a new level, but Selected_Level is left alone so that the same one is
  // played again. With too little energy it ends in the menu.
  if (EnergyManager::HasEnoughEnergyToPlay()) {
    EnergyManager::UseEnergy();
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT) {
      world().load_scene(kRiotScene);
    } else {
      // The level's own gameplay scene, through the loading screen.
      hud_rules::leave_for(world(),
                           SceneSpawnManager::sceneFor(world(), Constants::Selected_Level));
    }
  } else {
    hud_rules::leave_for(world(), Constants::SceneName::Menu);
  }
}

// --- revival -----------------------------------------------------------------------------------

void HudScript_old::OnRevivePressed() {
  hud_rules::show_interstitial(world());
  engine::GameObject* h = hero();
  if (h) {
    if (auto* animator = h->get<engine::Animator>()) {
      // The state number goes back to 0 before the trigger is fired, so the value set at the
      // level's end does not linger while the hero gets up.
      animator->set_integer("State", 0);
      animator->set_trigger("Revive");
    }
    // Health goes to a fixed 100, whatever the hero's totalHealth is.
    if (auto* hc = h->get<HealthController>()) hc->health = 100;
  }
  show(cameraEffect2, false);
  show(levelFailComplete, false);
  show(hudItems, true);
  if (h) {
    if (auto* controller = h->get<Controller3DExample>()) {
      // The controller is enabled before it is asked to play the revive animation and give the
      // controls back.
      controller->set_enabled(true);
      controller->ReLivePlayerAnim();
      controller->isDead = false;
      // The fire stick and the action buttons must work again after a revive.
      controller->EnableControls();
    }
    if (auto* body = h->get<engine::CharacterController>()) body->set_enabled(true);
  }
  // Guards without an AIController are skipped; for the others the override from the HUD ends, as
  // the fight goes on.
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = guard->get<AIController>()) brain->hudOverride = false;
  // The level is in play again and may end again.
  LevelEndLatch::of(world()).reopen();
  levelOver = false;
  // As in startMission, the old routines are stopped first so that the revived run has a single
  // countdown.
  stop_routine("startTimer");
  stop_routine("TimerProgress");
  start_routine("startTimer");
  start_routine("TimerProgress");
  i_timerBar = 1;
  // The countdown value is set to 300 no matter how much was left when the hero fell.
  TimeToComplete_Timer = 300;
  invoke("loadAd", 10);
}

// --- other operations ---------------------------------------------------------------------------

void HudScript_old::setMissionDetailText(std::string text) {
  set_text(missionDetail, text);
  set_text(missionDetail1, "Night  " + level_text());
}

void HudScript_old::OpenJailDoors() {
  clear_constraints_of_tagged(world(), "MainControlDoors");
  if (engine::GameObject* sound = world().find_with_tag("JailDoorSound"))
    if (auto* source = sound->get<engine::AudioSource>()) source->play();
}

void HudScript_old::stopLaserBuzzSound() {
  for (engine::GameObject* laser : world().find_all_with_tag("LaserFence"))
    if (auto* source = laser->get<engine::AudioSource>()) source->stop();
}

void HudScript_old::playfollowme() {
  Methods::playSound(FollowMe.get());
}

// Blinks the hero's body and cap five times, 0.5 s hidden and 0.5 s shown, with the character
// controller off for those 5 s.
engine::Routine HudScript_old::Wait_Blinker() {
  co_await engine::wait_seconds(0.1);
  // The hero is looked up again at each use, since he may be gone after the waits; a missing hero
  // or controller is passed over.
  auto body = [this]() -> engine::CharacterController* {
    engine::GameObject* h = hero();
    return h ? h->get<engine::CharacterController>() : nullptr;
  };
  if (auto* b = body()) b->set_enabled(false);
  for (int i = 0; i < 5; ++i) {
    // Visible comes last in each round, so the meshes end up shown.
    for (bool visible : {false, true}) {
      if (auto* r = person_body_mesh.get()) r->set_enabled(visible);
      if (auto* r = person_cap_mesh.get()) r->set_enabled(visible);
      world().log().debug("Wait");
      co_await engine::wait_seconds(0.5);
    }
  }
  if (auto* b = body()) b->set_enabled(true);
}

void HudScript_old::resetTimeScale() {
  world().time().set_time_scale(1);
}

int HudScript_old::getCurrentLevel() const {
  return Constants::Selected_Level;
}

// Strings given to invoke, start_routine and stop_routine must match a name in this table.
// Routines such as caveFlyBy, delayedFail, delayedWin and cameraTurn are started directly and need
// no entry.
void HudScript_old::register_methods(engine::MethodTable<HudScript_old>& m) {
  m.add("gameOver", &HudScript_old::gameOver);
  m.add("lvlComplete", &HudScript_old::lvlComplete);
  m.add("onCashPicked", &HudScript_old::onCashPicked);
  m.add("onHealthPicked", &HudScript_old::onHealthPicked);
  m.add("onTimePicked", &HudScript_old::onTimePicked);
  m.add("OnPausePressed", &HudScript_old::OnPausePressed);
  m.add("OnResumePressed", &HudScript_old::OnResumePressed);
  m.add("setMissionDetailText", &HudScript_old::setMissionDetailText);
  m.add("onMissionContinuePressed", &HudScript_old::onMissionContinuePressed);
  m.add("OnMenuPressed", &HudScript_old::OnMenuPressed);
  m.add("onNextPressed", &HudScript_old::onNextPressed);
  m.add("onRetryPressed", &HudScript_old::onRetryPressed);
  m.add("onBackPause", &HudScript_old::onBackPause);
  m.add("OnRevivePressed", &HudScript_old::OnRevivePressed);
  m.add("RateUsYES", &HudScript_old::RateUsYES);
  m.add("RateUsNO", &HudScript_old::RateUsNO);
  m.add("RateUsLATER", &HudScript_old::RateUsLATER);
  m.add("OnLevelUpContinuePressed", &HudScript_old::OnLevelUpContinuePressed);
  m.add("SlowZoom", &HudScript_old::SlowZoom);
  m.add("OpenJailDoors", &HudScript_old::OpenJailDoors);
  m.add("stopLaserBuzzSound", &HudScript_old::stopLaserBuzzSound);
  m.add("playfollowme", &HudScript_old::playfollowme);
  m.add("ShowLevelCompleteFailScreen", &HudScript_old::ShowLevelCompleteFailScreen);
  m.add("hideWinFail", &HudScript_old::hideWinFail);
  m.add("resetTimeScale", &HudScript_old::resetTimeScale);
  m.add("setLevelOver", &HudScript_old::setLevelOver);
  m.add("updateHUD", &HudScript_old::updateHUD);
  m.add("updateHealthBar", &HudScript_old::updateHealthBar);
  m.add("loadAd", &HudScript_old::loadAd);
  m.add("ShowReviveAd", &HudScript_old::ShowReviveAd);
  m.add("Delay", &HudScript_old::Delay);
  m.add("ShowZombies", &HudScript_old::ShowZombies);
  m.add("ZombieCamReset", &HudScript_old::ZombieCamReset);
  m.add("MissionStart", &HudScript_old::MissionStart);
  m.add("ResumeBgMusic", &HudScript_old::ResumeBgMusic);
  m.add("playermovementdisabled", &HudScript_old::playermovementdisabled);
  m.add("DisableAllEnemies", &HudScript_old::DisableAllEnemies);
  m.add("onMenuPressedRoutine", &HudScript_old::onMenuPressedRoutine);
  m.add("onNextPressedRoutine", &HudScript_old::onNextPressedRoutine);
  m.add("onRetryPressedRoutine", &HudScript_old::onRetryPressedRoutine);
  m.add("startTimer", &HudScript_old::startTimer);
  m.add("TimerProgress", &HudScript_old::TimerProgress);
  m.add("pauseAfterDelay", &HudScript_old::pauseAfterDelay);
  m.add("showHudItemsAfterResume", &HudScript_old::showHudItemsAfterResume);
}
