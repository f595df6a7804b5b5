/*
 * Runs the hunt from a per-frame countdown and from calls made by the dragons. The contract is
 * drawn first in awake, because the counter text and the win test depend on its total. Once the
 * alert is given, update hands out attack turns: a turn raises waitingForAttackEnd, and
 * AirAttackEnded must lower it before another flyer is chosen. Both outcomes go through endHunt,
 * whose ended_ flag shuts out later frames and kills.
 */
#include "modes/dragon_hunt/dragons_scene_behaviour.h"

#include <cmath>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "menus/services/play_services_manager.h"
#include "modes/dragon_hunt/dragon_controller.h"
#include "modes/dragon_hunt/dragons_contract_controller.h"

namespace {

// This is the animator on the dragon's own object, looked up separately from the model's animator
// in DragonController::anim. It may be missing, so callers test the result.
engine::Animator* own_animator(DragonController& d) {
  return d.game_object().get<engine::Animator>();
}

// The kill-shot totals that earn an achievement, with its id.
struct KillShotAchievement {
  int total;
  const std::string& id;
};
// Totals are compared for equality, so an entry is requested only by the kill that lands exactly
// on it: the 5th kill shot matches, the 6th does not.
const KillShotAchievement kKillShots[] = {
    {1, PlayServicesManager::A_FIRST_HUNT},       {5, PlayServicesManager::A_FIVE_HUNT},
    {10, PlayServicesManager::A_TEN_HUNT},        {20, PlayServicesManager::A_TWENTY_HUNT},
    {50, PlayServicesManager::A_FIFTY_HUNT},      {100, PlayServicesManager::A_HUNDRED_HUNT},
    {250, PlayServicesManager::A_TWO_FIFTY_HUNT}, {500, PlayServicesManager::A_FIVE_HUNRDRED_HUNT},
};

}  // namespace

void DragonsSceneBehaviour::register_methods(engine::MethodTable<DragonsSceneBehaviour>& m) {
  m.add("OnDragonDeath", &DragonsSceneBehaviour::OnDragonDeath);
  m.add("AirAttackEnded", &DragonsSceneBehaviour::AirAttackEnded);
}

// Minutes are taken within the hour and hours are dropped: 3725 s leaves 125 s after fmod, which
// is 2 minutes, and 3725 % 60 is 5, giving "2:5".
std::string DragonsSceneBehaviour::timerText(float seconds) {
  const int minutes = static_cast<int>(std::fmod(seconds, 3600.0f) / 60.0f);
  const int secs = static_cast<int>(seconds) % 60;
  return std::to_string(minutes) + ":" + std::to_string(secs);
}

void DragonsSceneBehaviour::awake() {
  // The generator writes TotalDragonCount, so it has to run before the total is copied and shown
  // below. Without a generator the value already in the field is used.
  if (DragonsContractController* generator = contracts.get()) generator->init(*this);
  // Only dragons that register after this point are alerted and given turns.
  dragons.clear();
  TimeRemaining = LevelTotalTime;
  Constants::Total_Dragons = TotalDragonCount;
  showCounts();
  start_routine(playMusicWhenReady());
}

void DragonsSceneBehaviour::start() {
  // The earlier HUD marks each level it switches on as lost until it ends;
  // a contract starts unfailed, and only a dragon's hit or the time fails it.
  Constants::isGameOver = false;
}

engine::Routine DragonsSceneBehaviour::playMusicWhenReady() {
  co_await engine::wait_until(
      [this] { return world().find_with_tag(Constants::T_SOUND_CONTAINER) != nullptr; });
  Methods::playMusic(Constants::getAudioFromContainer(Constants::Sound_GameplayBG));
}

void DragonsSceneBehaviour::showCounts() {
  if (engine::TextMesh* t = dragonCounts.get())
    t->text =
        "(" + std::to_string(DragonKilledCount) + "/" + std::to_string(TotalDragonCount) + ")";
}

void DragonsSceneBehaviour::update() {
  if (ended_) return;
  // The clock stands still until this preference reads true, while the rest of update goes on.
  if (PreferenceManager::getGameTutorialShowin()) TimeRemaining -= world().time().delta_time();
  if (engine::TextMesh* t = timer.get()) t->text = timerText(TimeRemaining);
  if (TimeRemaining < 0) {
    endHunt(false);
    return;
  }
  if (alreadyAlerted && !waitingForAttackEnd) giveAttackTurn();
}

// Gives the swoop to the first flyer in the list that is alive and back in the air. One living
// grounded dragon that is not a runner blocks all turns; runners do not count.
void DragonsSceneBehaviour::giveAttackTurn() {
  hasGround = false;
  for (const auto& ref : dragons) {
    DragonController* d = ref.get();
    if (d && d->isGrounded && !d->isRunner && !d->isDead) {
      hasGround = true;
      return;
    }
  }
  // CanAttack is lowered on every dragon before it is raised for one, to keep the swoops one at a
  // time.
  for (const auto& ref : dragons)
    if (DragonController* d = ref.get())
      if (engine::Animator* a = own_animator(*d)) a->set_bool("CanAttack", false);
  for (const auto& ref : dragons) {
    DragonController* d = ref.get();
    if (!d || d->isGrounded || !d->isBackInAir || d->isDead) continue;
    if (engine::Animator* a = own_animator(*d)) a->set_trigger("CanAttack");
    // Taking the dragon out of the candidates here means it cannot be picked again until
    // isBackInAir is set once more.
    d->isBackInAir = false;
    waitingForAttackEnd = true;
    Methods::playSound(Constants::getAudioFromContainer(Constants::Sound_DragonScreamFlying));
    return;
  }
}

void DragonsSceneBehaviour::RegisterDragon(DragonController* dragon) {
  dragons.emplace_back(dragon);
}

void DragonsSceneBehaviour::AlertAll(DragonController* /*source*/) {
  if (alreadyAlerted) return;
  // Set before the loop, so a dragon that calls AlertAll from inside GotAlerted returns at once
  // instead of starting a second round.
  alreadyAlerted = true;
  for (const auto& ref : dragons) {
    DragonController* d = ref.get();
    if (!d || d->isAlert) continue;
    d->isAlert = true;
    d->GotAlerted();
  }
  Methods::stopMusic(Constants::getAudioFromContainer(Constants::Sound_GameplayBG));
  Methods::playMusic(Constants::getAudioFromContainer(Constants::Sound_GameplayBGDragon));
  Methods::playSound(Constants::getAudioFromContainer(Constants::Sound_DragonAlerted));
}

void DragonsSceneBehaviour::StartSlowMotion(float delay, float length) {
  // A request made while one is running is dropped, not queued; the flag falls only after the
  // speed is back at 1.
  if (isInSlowMotion) return;
  isInSlowMotion = true;
  start_routine(slowMotion(delay, length));
}

engine::Routine DragonsSceneBehaviour::slowMotion(float delay, float length) {
  co_await engine::wait_seconds(delay);
  co_await start_routine(ramp(timeSlowLimit, -1));
  co_await engine::wait_seconds(length);
  co_await start_routine(ramp(1, +1));
  isInSlowMotion = false;
}

// The ramp steps by the real frame time, so it ends even while something else
// holds the scaled time still; a pause keeps its time scale of 0 and the ramp
// goes on from where the resume leaves it.
engine::Routine DragonsSceneBehaviour::ramp(float target, float direction) {
  engine::Time& time = world().time();
  for (;;) {
    if (Methods::isPaused()) {
      co_await engine::next_frame();
      continue;
    }
    const float s = time.time_scale();
    // The direction selects the comparison. Going from 1 down to 0.5 with real frames of 0.02 s
    // takes about 25 steps, or half a second.
    if (direction < 0 ? s <= target : s >= target) break;
    time.set_time_scale(s + direction * time.unscaled_delta_time());
    co_await engine::next_frame();
  }
  // The last step can pass the target, so the exact value is set at the end.
  time.set_time_scale(target);
}

void DragonsSceneBehaviour::requestAchievement(const std::string& id) {
  achievementsRequested.push_back(id);
  PlayServicesManager::UnlockAchievement(id);
}

void DragonsSceneBehaviour::OnDragonDeath() {
  // A kill after the end (a time-out) changes nothing.
  if (ended_) return;
  Methods::playSound(Constants::getAudioFromContainer(Constants::Sound_DragonDie));
  DragonKilledCount += 1;
  // The count is raised before it is read, so the kill just made is included in the comparison.
  PreferenceManager::upgradeKillShots(1);
  const int shots = PreferenceManager::getKillShots();
  for (const KillShotAchievement& a : kKillShots)
    if (shots == a.total) requestAchievement(a.id);
  Constants::KIll_count_dragons += 1;
  showCounts();
  if (DragonKilledCount == TotalDragonCount) endHunt(true);
}

void DragonsSceneBehaviour::endHunt(bool won) {
  if (ended_) return;
  ended_ = true;
  // The outcome is stored before the result screen is switched on, so code that runs as the screen
  // appears already reads the right value.
  Constants::isGameOver = !won;
  if (engine::GameObject* screen = LevelWinFailScreen.get()) screen->set_active(true);
}
