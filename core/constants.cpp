/*
 * Carries out the operations on the shared run state: resets, level scores, hit counting, event
 * logging, object lookups, counting texts, word wrap and gun ownership. Coins, cash, XP and gun
 * purchases pass through to the preference classes, while the scores are computed from the static
 * kill counters at each call. Lookups, logging and running text animations use World::current(),
 * so they need a current world. A counting text runs as a routine on the component the caller
 * supplies, one step per frame.
 */
#include "core/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/preference_manager.h"
#include "core/server_preference.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_flow/hud_script.h"
#include "menus/new_store_script.h"
#include "modes/wave/lmc.h"

// Fields not named here, such as Selected_Level and HitCount, keep their values from one run to
// the next.
void Constants::reset() {
  startMission = false;
  isGameOver = false;
  kill_count_copCar = 0;
  kill_count_copter = 0;
  kill_count_rocket = 0;
  kill_count_soldier = 0;
  LMC::g_enemiesEscaped = 0;
  LMC::totalEnemyUnitsInScene = 0;
  LMC::gameplayOver = false;
  killBonus = 0;
  currentCoin = 0;
  currentCash = 0;
  stageBonus = 0;
  isPlayerDizzy = false;
}

void Constants::reset_for_tests() {
// Each list entry expands to one assignment, so a field added to the list is restored without a
// change here. The three LMC fields are outside the list and are set by hand below.
#define VOSTRAND_CONSTANTS_RESTORE(type, name, start) name = start;
  VOSTRAND_CONSTANTS_RUN_STATE(VOSTRAND_CONSTANTS_RESTORE)
#undef VOSTRAND_CONSTANTS_RESTORE
  LMC::g_enemiesEscaped = 0;
  LMC::totalEnemyUnitsInScene = 0;
  LMC::gameplayOver = false;
}

// Three soldiers, one rocket and one tank give 3 + 2 + 20 = 25.
int Constants::getLevelKP() {
  return kill_count_soldier + 2 * kill_count_rocket + 4 * kill_count_copCar +
         10 * kill_count_copter + 20 * kill_count_tank;
}

// The same kills as above give 30 + 15 + 365 = 410.
int Constants::getLevelCash() {
  return 10 * kill_count_soldier + 15 * kill_count_rocket + 65 * kill_count_copCar +
         125 * kill_count_copter + 365 * kill_count_tank;
}

int Constants::getPlayerCoins() {
  return PreferenceManager::getPlayerCoins();
}
int Constants::getPlayerCash() {
  return PreferenceManager::getPlayerCash();
}
void Constants::setPlayerCoins(int n) {
  PreferenceManager::setPlayerCoins(n);
}
void Constants::incrementPlayerCoins(int n) {
  PreferenceManager::incrementPlayerCoins(n);
}
void Constants::decrementPlayerCoins(int n) {
  PreferenceManager::decrementPlayerCoins(n);
}
void Constants::setPlayerCash(int n) {
  PreferenceManager::setPlayerCash(n);
  // The cached profile keeps its own copy of the cash, so it follows the saved value when one is
  // present.
  if (CachedServerData_GangBO) CachedServerData_GangBO->CashInHand = n;
}
int Constants::getPlayerXp() {
  return PreferenceManager::getXP();
}

void Constants::IsEnemyHit() {
  HitCount += 1;
  HitRemainningTime = HitCountResetTime;
}

void Constants::ResetHitRemainingTime() {
  HitRemainningTime = HitCountResetTime;
}

std::string Constants::Return_Game_Mode() {
  switch (SelectedGameMode) {
    case GAME_MODE::ESCAPE:
      return "Escape:";
    case GAME_MODE::RIOT:
      return "Riot:";
    default:
      return "Survival:";
  }
}

void Constants::LogGAEvent(const std::string& text) {
  engine::World::current().log().debug(text);
}

void Constants::AppendIfContainsAndLog(std::string& text, const std::string& suffix,
                                       const std::string& root) {
  if (text.find(root) == std::string::npos) return;
  text += suffix;
  engine::World::current().log().debug(text);
}

void Constants::ReportEventFlowString() {
  // The empty test comes first because front() on an empty string is undefined.
  if (!EventFlowString.empty() && EventFlowString.front() == ':') return;
  engine::World::current().log().debug(EventFlowString);
}

HudScript* Constants::getHud() {
  engine::GameObject* hud = engine::World::current().find_with_tag(T_HUD);
  return hud ? hud->get<HudScript>() : nullptr;
}

NewStoreScript* Constants::getStore() {
  engine::GameObject* store = engine::World::current().find_with_tag(T_STORE);
  return store ? store->get<NewStoreScript>() : nullptr;
}

engine::AudioSource* Constants::getAudioFromContainer(const std::string& id) {
  engine::GameObject* container = engine::World::current().find_with_tag(T_SOUND_CONTAINER);
  if (!container) return nullptr;
  engine::Transform* child = container->transform().find(id);
  return child ? child->game_object().get<engine::AudioSource>() : nullptr;
}

namespace {

std::string whole_number(float v) {
  return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(v))));
}

// The arguments are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait. From 0 to 100 in 2 seconds the speed is 50, so a
// 0.1 second frame adds 5. The sign of the speed picks the upward or downward loop.
engine::Routine count_up(std::function<void(const std::string&)> show, float from, float to,
                         float seconds) {
  const float speed = (to - from) / seconds;
  float value = from;
  if (speed > 0) {
    while (value < to) {
      value = std::min(to, value + speed * engine::World::current().time().delta_time());
      co_await engine::next_frame();
      show(whole_number(value));
    }
  } else {
    while (to < value) {
      value = std::max(to, value + speed * engine::World::current().time().delta_time());
      co_await engine::next_frame();
      show(whole_number(value));
    }
  }
  // When from equals to, neither loop runs and this is the only text shown.
  show(whole_number(to));
}

}  // namespace

void Constants::AnimateText(engine::Component& runner, std::function<void(const std::string&)> show,
                            float from, float to, float seconds) {
  if (!show) return;
  // Without a duration there is nothing to count: the target shows at once
  // (the plain division would give an infinite or undefined speed).
  if (!(seconds > 0)) {
    show(whole_number(to));
    return;
  }
  runner.start_routine(count_up(std::move(show), from, to, seconds));
}

void Constants::AnimateText(engine::Component& runner, engine::Text* label, float from, float to,
                            float seconds) {
  if (!label) return;
  // The routine may outlast the label, so it holds a Ref and asks for the element again at each
  // step.
  engine::Ref<engine::Text> target = label;
  AnimateText(
      runner,
      [target](const std::string& t) {
        if (engine::Text* text = target.get()) text->text = t;
      },
      from, to, seconds);
}

// With a limit of 5, "aa bb cc" becomes "aa" and "bb cc": " aa bb" has 6 characters and breaks,
// "bb cc" has 5 and fits.
std::string Constants::ResolveTextSize(const std::string& text, int lineLength) {
  std::vector<std::string> words;
  std::string::size_type begin = 0;
  while (true) {
    auto space = text.find(' ', begin);
    if (space == std::string::npos) {
      words.push_back(text.substr(begin));
      break;
    }
    words.push_back(text.substr(begin, space - begin));
    begin = space + 1;
  }
  std::string line;
  std::string result;
  for (const std::string& word : words) {
    std::string candidate = line + " " + word;
    if (static_cast<int>(candidate.size()) > lineLength) {
      result += line + "\n";
      candidate = word;
    }
    line = std::move(candidate);
  }
  result += line;
  // Drops the first character, which is the space joined before the first word, or the line break
  // if that word was already too long.
  return result.empty() ? result : result.substr(1);
}

// Gun numbers are list index + 1 everywhere. Gun 2 is the free one; any other
// gun is owned once its purchase is saved. No server list is consulted: none
// is ever fetched, and ownership must outlive the process.
bool Constants::getIsGunUnLocked(std::int64_t gunId) {
  // Answered before the saved purchases are read, so a saved false cannot lock this gun.
  if (gunId == kFreeGun) return true;
  return gunId > 0 && gunId <= std::numeric_limits<int>::max() &&
         ServerPreference::GetIsWeaponPurchased(static_cast<int>(gunId));
}

// Numbers outside 1 to the largest int are ignored, since the cast would turn them into another
// gun's number.
void Constants::setIsGunUnLocked(std::int64_t gunId, bool flag) {
  if (gunId > 0 && gunId <= std::numeric_limits<int>::max())
    ServerPreference::SetIsWeaponPurchased(static_cast<int>(gunId), flag);
}

std::string Constants::PACKAGE_NAME() {
  return engine::World::current().settings().get("appId");
}
