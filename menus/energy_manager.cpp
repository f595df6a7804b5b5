/*
 * Keeps the energy as two linked values: secondsPlayed, the refill clock of the store, and
 * energyValue, the same amount as a fraction of maxSecToRefillEnergy. update advances the clock
 * and derives the fraction from it, so code that changes the energy must set both. Pausing and
 * quitting save the fraction with the close time, and waking or resuming reads them back and
 * credits the time between. The static operations reach the store through instance, which awake
 * sets, and do nothing or return 0 or false before that.
 */
#include "menus/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"

float EnergyManager::EnergyValue() {
  EnergyManager* store = instance.get();
  return store ? energyValue * store->maxEnergy : 0.0f;
}

float EnergyManager::EnergyValueMax() {
  EnergyManager* store = instance.get();
  return store ? store->maxEnergy : 0.0f;
}

float EnergyManager::RemainingSeconds() {
  EnergyManager* store = instance.get();
  // With the defaults, a fraction of 0.25 leaves 0.75 * 600 = 450 s.
  return store ? (1 - energyValue) * store->maxSecToRefillEnergy : 0.0f;
}

float EnergyManager::TimeTillNextEnergy() {
  EnergyManager* store = instance.get();
  if (!store) return 0;
  // A fraction of 0.37 is 3.7 tenths, so 0.3 of a tenth is missing: 0.3 * 600 / 10 = 18 s by
  // default. Exactly on a tenth, the wait is for the whole next one, 60 s.
  const float tenths = energyValue * 10;
  return (1 - (tenths - std::floor(tenths))) * store->maxSecToRefillEnergy / 10;
}

bool EnergyManager::HasEnoughEnergyToPlay() {
  EnergyManager* store = instance.get();
  return store && EnergyValue() > store->energyPerLevel;
}

void EnergyManager::UseEnergy() {
  EnergyManager* store = instance.get();
  if (!store) return;
  // The cost is in shown units, so it is divided by maxEnergy to make a fraction: 10 / 100 = 0.1
  // by default.
  energyValue -= store->energyPerLevel / store->maxEnergy;
  if (energyValue < 0) energyValue = 0;
  // Without this the next update would derive the old fraction from the clock and undo the
  // spending.
  store->secondsPlayed = store->maxSecToRefillEnergy * energyValue;
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::FillEnergy() {
  EnergyManager* store = instance.get();
  if (!store) return;
  store->secondsPlayed = store->maxSecToRefillEnergy;
  energyValue = 1;
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::incEnergy() {
  EnergyManager* store = instance.get();
  if (!store) return;
  // Starts from the saved fraction, not the running one. A saved 0.4 becomes 5 tenths, or 0.5; a
  // saved 0.95 would make 10.5 tenths and is refused, not cut to a full bar.
  const float tenths = PreferenceManager::getEnergyValue() * 10 + 1;
  // A rounding hair above ten tenths still counts as a full bar.
  if (tenths > 10 + 1e-4f) return;
  energyValue = std::min(tenths / 10, 1.0f);
  store->secondsPlayed = store->maxSecToRefillEnergy * energyValue;
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::SetEnergyValues(float current, float maximum, float secondsPerUnit) {
  EnergyManager* store = instance.get();
  if (!store || maximum <= 0 || secondsPerUnit <= 0) return;
  // Energy is turned into refill time: 30 of 100 at 6 s a unit is 180 of 600 s, a fraction of 0.3.
  store->secondsPlayed = current * secondsPerUnit;
  store->maxSecToRefillEnergy = maximum * secondsPerUnit;
  store->maxEnergy = maximum;
  energyValue = store->secondsPlayed / store->maxSecToRefillEnergy;
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::SetEnergyValues(float current) {
  EnergyManager* store = instance.get();
  if (!store || store->maxEnergy <= 0) return;
  // Keeps the present refill rate: by default 600 / 100 = 6 s a unit, so 50 units become 300 s.
  store->secondsPlayed = store->maxSecToRefillEnergy / store->maxEnergy * current;
  energyValue = store->secondsPlayed / store->maxSecToRefillEnergy;
  PreferenceManager::setEnergyValue(energyValue);
  onEnergyUpdate.raise(energyValue);
}

void EnergyManager::awake() {
  // A second store stays inert: it leaves instance alone, skips updating and saving, and is
  // destroyed in start.
  if (is_duplicate()) return;
  // Registered at once so that screens starting in the same frame can ask.
  instance = this;
  world().dont_destroy_on_load(&game_object());
  // The phone build runs the resume step when the store wakes, so a fresh
  // install starts with the saved default, a full bar, and never reads 0
  // before a first resume.
  world().log().debug("Hook for android");
  resume_step();
}

void EnergyManager::start() {
  if (is_duplicate()) world().destroy(&game_object());
}

void EnergyManager::update() {
  if (is_duplicate()) return;
  secondsPlayed = std::min(secondsPlayed + world().time().delta_time(), maxSecToRefillEnergy);
  energyValue = secondsPlayed / maxSecToRefillEnergy;
}

void EnergyManager::on_application_pause(bool paused) {
  if (is_duplicate()) return;
  if (paused) {
    world().log().debug("EnergyManager: going to background");
    auto& ads = world().service<engine::Adverts>();
    if (ads.is_ready()) ads.show();
    save_close_time_and_energy();
  } else {
    world().log().debug("EnergyManager: back from background");
    resume_step();
  }
}

void EnergyManager::on_application_quit() {
  if (is_duplicate()) return;
  save_close_time_and_energy();
}

void EnergyManager::save_close_time_and_energy() {
  // Time and fraction are saved as a pair, because resume_step adds the seconds since this time to
  // this fraction.
  PreferenceManager::setGameCloseTime();
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::resume_step() {
  // With the defaults, a saved 0.2 is 120 s; 90 s away make 210 s, a fraction of 0.35.
  fuelValuePreviousSession = PreferenceManager::getEnergyValue();
  secondsPlayed = maxSecToRefillEnergy * fuelValuePreviousSession;
  // The minimum date counts as no close time and credits nothing.
  engine::DateTime closed = PreferenceManager::getGameCloseTime();
  // A clock set back since the close credits nothing rather than taking energy away.
  if (closed != engine::DateTime::min())
    secondsPlayed +=
        std::max(0.0f, static_cast<float>(world().clock().now().seconds_since(closed)));
  // A long absence ends at a full bar: an hour adds 3600 s, cut to 600 by default.
  secondsPlayed = std::clamp(secondsPlayed, 0.0f, maxSecToRefillEnergy);
  energyValue = secondsPlayed / maxSecToRefillEnergy;
}

void EnergyManager::reset_for_tests() {
  instance.reset();
  energyValue = 0;
  fuelValuePreviousSession = 0;
  onEnergyUpdate.clear();
}
