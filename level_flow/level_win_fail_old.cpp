/*
 * Shows the result of a run on an older panel and saves what it earned. Switching it on leads to
 * showLoss or showWin; a survival loss goes on through checkEnemyKillCount to the score service,
 * while any other loss starts the revive countdown. The service answers later through
 * OnSubmitScore. The run's figures come from Constants, and the best and last kill counts live in
 * PreferenceManager, which has to be updated before the labels read it.
 */
#include "level_flow/level_win_fail_old.h"

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/services/game_service.h"
#include "engine/ui/text_mesh.h"
#include "menus/services/play_services_manager.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void set_text(const engine::Ref<engine::TextMesh>& label, int value) {
  if (engine::TextMesh* t = label.get()) t->text = std::to_string(value);
}

}  // namespace

void LevelWinFail_old::on_enable() {
  Constants::Current_Scene = Constants::Android_Scene::LEVELFAILCOMPLETE;
  // Set on each switching on, so a panel used again counts down from 5 and not from where it
  // stopped.
  revivetimer = 5;
  PreferenceManager::setHuntsNumber(engine::saturating_add(PreferenceManager::getHuntsNumber(), 1));
  show(HudItems, false);
  if (Constants::isGameOver)
    showLoss();
  else
    showWin();
}

void LevelWinFail_old::start() {
  revivetimer = 5;
  // Called by name, which relies on the "showToast" entry in register_methods.
  invoke("showToast", 2);
}

void LevelWinFail_old::showLoss() {
  show(ReviveButton, false);
  playSound(LevelFailSound);
  if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL) {
    show(survivalTitle, true);
    set_text(surenmkilled, PreferenceManager::getSurvLast());
    // Runs before the best count is read for its label, so a new record shows at once: with a last
    // count of 42 and a best of 30, both labels read 42.
    checkEnemyKillCount();
    set_text(surMaxKilled, PreferenceManager::getSurvivalMax());
    set_text(cashcollected, Constants::cashcollected);
    // Collected cash is banked on this survival branch; other losses just display it.
    PreferenceManager::incrementPlayerCash(Constants::cashcollected);
  } else {
    show(LoseTitle, true);
    start_routine(reviveCountdown());
  }
  set_text(medalsCollectedLose, Constants::cashcollected);
  show(WinTitle, false);
}

void LevelWinFail_old::showWin() {
  // The level number is the reward: winning level 7 with 100 coins leaves 107.
  PreferenceManager::setPlayerCoins(PreferenceManager::getPlayerCoins() +
                                    Constants::Selected_Level);
  set_text(medalsCollectedWin, Constants::cashcollected);
  set_text(cashCollectedWin, Constants::Selected_Level);
  playSound(LevelCompleteSound);
  show(LoseTitle, false);
  show(WinTitle, true);
  // On levels up to 5 the menu button is hidden until the saved tutorial value is 1.
  if (Constants::Selected_Level <= 5 && PreferenceManager::getSuperMovetutorial() != 1)
    show(MenuButton, false);
  for (engine::GameObject* fire : world().find_all_with_tag(Constants::Enemy_Fire))
    world().destroy(fire);
}

// Starting from 5, the first five passes write 4, 3, 2, 1 and 0. From the sixth second on, each
// pass switches the button off.
engine::Routine LevelWinFail_old::reviveCountdown() {
  // Ends with the panel: routines stop when their object is switched off.
  while (true) {
    co_await engine::wait_seconds(1);
    if (revivetimer > 0) {
      revivetimer -= 1;
      set_text(ReviveTime, static_cast<int>(revivetimer));
    } else {
      show(ReviveButton, false);
    }
  }
}

// --- survival score ----------------------------------------------------------------------

void LevelWinFail_old::checkEnemyKillCount() {
  const int kills = PreferenceManager::getSurvLast();
  world().log().debug("LevelWinFail : on score submit before check");
  // The best is saved before the sign-in test, so it is kept even when no score can be sent. An
  // equal count changes nothing.
  if (PreferenceManager::getSurvivalMax() < kills) PreferenceManager::setSurvivalMax(kills);
  // Without a sign-in this call asks for one and stops; it does not send the score afterwards.
  if (!PlayServicesManager::isSignedIN()) {
    PlayServicesManager::SignIn();
    return;
  }
  SubmitScoreSurvialKills(kills);
  world().log().debug("LevelWinFail : on score submit");
}

void LevelWinFail_old::SubmitScoreSurvialKills(int kills) {
  auto& service = world().service<engine::GameService>();
  if (!service.is_signed_in()) return;
  // The answer may come after the panel is gone. The callback holds a reference and tests it,
  // where a plain pointer could dangle.
  engine::Ref<LevelWinFail_old> self = this;
  service.report_score(world().settings().get("leaderboardSurvival"), kills, [self](bool success) {
    if (LevelWinFail_old* panel = self.get()) panel->OnSubmitScore(success);
  });
}

void LevelWinFail_old::OnSubmitScore(bool success) {
  world().log().debug(std::string("LevelWinFail : OnSubmitScore ") + (success ? "True" : "False"));
  if (success && PreferenceManager::getSurvivalMax() < PreferenceManager::getSurvLast())
    start_routine(showToastFor(3));
}

engine::Routine LevelWinFail_old::showToastFor(float seconds) {
  show(toast, true);
  co_await engine::wait_seconds(seconds);
  show(toast, false);
}

// Creates a copy from the template, whereas showToastFor switches the referenced object itself on
// and off.
void LevelWinFail_old::showToast() {
  if (engine::GameObject* message = toast.get()) world().instantiate(*message);
}

// --- sounds, stars, advert counters ---------------------------------------------------------

void LevelWinFail_old::playSound(const engine::ClipRef& clip) {
  // A missing clip or audio source leaves the panel silent without stopping the rest of the
  // layout.
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}

// The three saved values are added up, and that many stars light from the left, 0.3 seconds apart.
// Values of 1, 0 and 1 give 2, so the first two light, not the first and third. A sum of 2 or less
// also shows MoreTricks.
engine::Routine LevelWinFail_old::ShowStars() {
  const int level = Constants::Selected_Level;
  int n = 0;
  for (int id = 1; id <= 3; ++id) n += PreferenceManager::getLevelStars(level, id);
  for (int i = 0; i < n && i < static_cast<int>(Stars.size()); ++i) {
    show(Stars[i], true);
    co_await engine::wait_seconds(0.3);
  }
  if (n <= 2) show(MoreTricks, true);
}

// Updates the two counters after 1.5 seconds: games played goes up by one and the count until a
// suggestion goes down by one.
engine::Routine LevelWinFail_old::ShowAdd() {
  co_await engine::wait_seconds(1.5);
  PreferenceManager::NumberOfTimesGameIsPlayed += 1;
  PreferenceManager::setNumberOfTimesTillSuggestion(
      PreferenceManager::getNumberOfTimesTillSuggestion() - 1);
}

void LevelWinFail_old::register_methods(engine::MethodTable<LevelWinFail_old>& m) {
  m.add("showToast", &LevelWinFail_old::showToast);
  m.add("checkEnemyKillCount", &LevelWinFail_old::checkEnemyKillCount);
  m.add("SubmitScoreSurvialKills", &LevelWinFail_old::SubmitScoreSurvialKills);
  m.add("OnSubmitScore", &LevelWinFail_old::OnSubmitScore);
  m.add("ShowLevelWinFail", &LevelWinFail_old::ShowLevelWinFail);
  m.add("ShowStars", &LevelWinFail_old::ShowStars);
  m.add("ShowAdd", &LevelWinFail_old::ShowAdd);
}
