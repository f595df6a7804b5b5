#include "menus/energy_manager.h"

#include <algorithm>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

float EnergyManager::EnergyValue() {
  EnergyManager* store = instance.get();
  return store ? energyValue * store->maxEnergy : 0.0f;
}

float EnergyManager::RemainingSeconds() {
  EnergyManager* store = instance.get();
  return store ? (1 - energyValue) * store->maxSecToRefillEnergy : 0.0f;
}

bool EnergyManager::HasEnoughEnergyToPlay() {
  EnergyManager* store = instance.get();
  return store && EnergyValue() > store->energyPerLevel;
}

void EnergyManager::UseEnergy() {
  EnergyManager* store = instance.get();
  if (!store) return;
  energyValue -= store->energyPerLevel / store->maxEnergy;
  if (energyValue < 0) energyValue = 0;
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

void EnergyManager::awake() {
  // The phone build runs the resume step when the store wakes, so a fresh
  // install starts with the saved default: a full bar.
  if (instance && instance.get() != this) return;
  world().log().debug("Hook for android");
  resume_step();
}

void EnergyManager::start() {
  if (instance && instance.get() != this) {
    world().destroy(&game_object());
    return;
  }
  instance = this;
  world().dont_destroy_on_load(&game_object());
}

void EnergyManager::update() {
  secondsPlayed = std::min(secondsPlayed + world().time().delta_time(), maxSecToRefillEnergy);
  energyValue = secondsPlayed / maxSecToRefillEnergy;
}

void EnergyManager::on_application_pause(bool paused) {
  world().log().debug(paused ? "EnergyManager: going to background"
                             : "EnergyManager: back from background");
  if (paused) {
    save_close_time_and_energy();
  } else {
    resume_step();
  }
}

void EnergyManager::on_application_quit() {
  save_close_time_and_energy();
}

void EnergyManager::save_close_time_and_energy() {
  PreferenceManager::setGameCloseTime();
  PreferenceManager::setEnergyValue(energyValue);
}

void EnergyManager::resume_step() {
  fuelValuePreviousSession = PreferenceManager::getEnergyValue();
  secondsPlayed = maxSecToRefillEnergy * fuelValuePreviousSession;
  engine::DateTime closed = PreferenceManager::getGameCloseTime();
  // A clock set back since the close credits nothing rather than taking energy away.
  if (closed != engine::DateTime::min())
    secondsPlayed +=
        std::max(0.0f, static_cast<float>(world().clock().now().seconds_since(closed)));
  secondsPlayed = std::min(secondsPlayed, maxSecToRefillEnergy);
  energyValue = secondsPlayed / maxSecToRefillEnergy;
}

void EnergyManager::reset_for_tests() {
  instance.reset();
  energyValue = 0;
  fuelValuePreviousSession = 0;
  onEnergyUpdate.clear();
}
