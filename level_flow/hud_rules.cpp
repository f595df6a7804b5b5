/*
 * Free functions that carry out the shared steps of playing and ending a level. They keep no state
 * of their own: results go into the static fields of Constants, into PreferenceManager, or onto
 * objects looked up in the world by tag at each call. Most lookups tolerate a missing object or
 * component by skipping the step, so a scene without music or a hero can still call them.
 */
#include "level_flow/hud_rules.h"

#include <cstdio>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "level_flow/hud_script.h"
#include "level_flow/switch_screen_script.h"
#include "menus/services/ga_manager.h"
#include "player/controller_3d_example.h"

namespace hud_rules {

namespace {

// The hero's health, also while an ending has hidden him (in a car, a
// helicopter, a bed): he still earns the stars his health is worth.
HealthController* hero_health(engine::World& world) {
  if (engine::GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER))
    if (auto* hc = hero->get<HealthController>()) return hc;
  // The tag lookup can miss a hidden hero, so this search passes true to take in inactive objects
  // and checks the tag itself.
  for (HealthController* hc : world.find_objects_of_type<HealthController>(true))
    if (hc->game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return hc;
  return nullptr;
}

}  // namespace

// Reads health before freezing it. Without a hero, or with a total of 0, the fraction stays 0 and
// starsForHealth decides what that earns.
int award_stars(engine::World& world) {
  float fraction = 0;
  if (HealthController* hc = hero_health(world)) {
    if (hc->totalHealth > 0) fraction = hc->health / hc->totalHealth;
    hc->freezeMe = true;
  }
  const int stars = HudScript::starsForHealth(fraction);
  // Each star is stored by its own call: a result of 2 stores star 1, then star 2.
  for (int k = 1; k <= stars; ++k) PreferenceManager::setLevelStars(Constants::Selected_Level, k);
  Constants::StarsEarned = stars;
  return stars;
}

void unlock_next_level() {
  if (Constants::SelectedGameMode == Constants::GAME_MODE::ESCAPE) {
    // Replaying level 3 with level 7 reached changes nothing; finishing level 7 itself moves
    // progress to 8.
    if (PreferenceManager::getEscapeLevel() == Constants::Selected_Level)
      PreferenceManager::setEscapeLevel(Constants::Selected_Level + 1);
  } else if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT) {
    if (PreferenceManager::getRiotLevel() == Constants::Selected_Level)
      PreferenceManager::setRiotLevel(Constants::Selected_Level + 1);
  }
}

void record_survival_best() {
  if (Constants::SelectedGameMode != Constants::GAME_MODE::SURVIVAL) return;
  // The last score must be stored first, because the comparison below reads it back. An equal
  // score leaves the best as it is.
  PreferenceManager::setSurvLast(Constants::lastSurvKilled);
  if (PreferenceManager::getSurvivalMax() < PreferenceManager::getSurvLast())
    PreferenceManager::setSurvivalMax(PreferenceManager::getSurvLast());
}

void log_mission(bool won) {
  const std::string mission = "Mission" + std::to_string(Constants::Selected_Level);
  const std::string outcome = won ? ":Success" : ":Fail";
  // The same outcome goes out twice, once under the menu path and once short, as in
  // "Mission3:Fail".
  GAManager::Instance()->LogDesignEvent(
      "SplashStart:MainMenuScreen:PlayButtonMainMenu:LevelScreen:" + mission + outcome);
  GAManager::Instance()->LogDesignEvent(mission + outcome);
}

void calm_guards(engine::World& world) {
  for (engine::GameObject* guard : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (auto* brain = guard->get<AIController>()) {
      // The override goes up before the alert is dropped and the attack ended. Tagged objects
      // without an AIController are passed over.
      brain->hudOverride = true;
      brain->isAlert = false;
      brain->OnAttackEnd();
    }
  }
}

void disable_guards(engine::World& world) {
  for (engine::GameObject* guard : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    guard->set_active(false);
}

void stop_hero(engine::GameObject* hero) {
  if (!hero) return;
  if (auto* controller = hero->get<Controller3DExample>()) controller->set_enabled(false);
  // The walk blend is zeroed here rather than left to the controller, which has just been switched
  // off.
  if (auto* animator = hero->get<engine::Animator>()) animator->set_float("Translate", 0);
}

void credit_run_cash(int amount) {
  // Saturating addition holds the total at the int limit instead of overflowing.
  Constants::cashcollected = engine::saturating_add(Constants::cashcollected, amount);
  // The test is on the new total, not on coins passed: 15 + 5 lands on 20 and takes 0.1 off
  // gunFireRate, while 18 + 5 makes 23 and does not. At 0.2 or below nothing more comes off.
  if (Constants::cashcollected % 10 == 0 && Constants::gunFireRate > 0.2f)
    Constants::gunFireRate -= 0.1f;
}

HealthController* heal_hero(engine::World& world, int amount) {
  engine::GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  HealthController* hc = hero ? hero->get<HealthController>() : nullptr;
  // Health at exactly 0 is left alone, so a pick-up cannot revive a dead hero. The controller is
  // returned even when nothing was added.
  if (hc && hc->health != 0 && hc->health < hc->totalHealth)
    hc->health += static_cast<float>(amount);
  return hc;
}

std::string countdown_text(int seconds) {
  char shown[16];
  // 125 seconds reads "02:05". Minutes are not split into hours, so 3600 reads "60:00"; 16
  // characters hold any int.
  std::snprintf(shown, sizeof shown, "%02d:%02d", seconds / 60, seconds % 60);
  return shown;
}

float countdown_rate(int seconds) {
  // 20 seconds gives 0.05 per second, which drains a full bar of 1 in that time.
  return seconds != 0 ? 1.0f / static_cast<float>(seconds) : 0.0f;
}

void set_music_volume(engine::World& world, float volume) {
  if (engine::GameObject* music = world.find_with_tag("BackGroundMusic"))
    if (auto* source = music->get<engine::AudioSource>()) source->volume = volume;
}

void show_interstitial(engine::World& world) {
  auto& ads = world.service<engine::Adverts>();
  // Nothing is queued or awaited when no advert is ready.
  if (ads.is_ready()) ads.show();
}

void leave_for(engine::World& world, const std::string& target) {
  // The destination is set before the load is requested, so it is in place by the time the loading
  // scene runs.
  SwitchScreenScript::Target = target;
  world.load_scene(Constants::SceneName::Loading);
}

}  // namespace hud_rules
