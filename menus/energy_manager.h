// Energy to play: a fraction of a full bar that refills in real time, also
// while the game is away, and that each level spends. One persistent store;
// the static operations act on it.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class EnergyManager : public engine::Behaviour<EnergyManager> {
 public:
  float maxSecToRefillEnergy = 600;
  float maxEnergy = 100;
  float energyPerLevel = 10;
  float secondsPlayed = 0;

  static inline engine::Ref<EnergyManager> instance;
  static inline float energyValue = 0;
  static inline float fuelValuePreviousSession = 0;
  // Raised with the new fraction when the energy is set from outside.
  static inline engine::Event<float> onEnergyUpdate;

  // Shown energy: the fraction times maxEnergy; 0 without a store.
  static float EnergyValue();
  static float EnergyValueMax();
  static float EnergyPercentage() { return energyValue; }
  // Seconds until the bar is full.
  static float RemainingSeconds();
  // Seconds until the bar reaches its next tenth.
  static float TimeTillNextEnergy();
  // Strictly more than one level's cost: exactly one level's cost is not enough.
  static bool HasEnoughEnergyToPlay();
  // Spends one level's cost, never below an empty bar, and saves the fraction.
  static void UseEnergy();
  static void FillEnergy();
  // One tenth more on the saved fraction, unless that passes a full bar.
  static void incEnergy();
  static void SetEnergyValues(float current, float maximum, float secondsPerUnit);
  static void SetEnergyValues(float current);
  static bool isInitalized() { return bool(instance); }

  void awake() override;
  void start() override;
  void update() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;

  // Back to the start values (tests only).
  static void reset_for_tests();

 private:
  bool is_duplicate() const { return instance && instance.get() != this; }
  void save_close_time_and_energy();
  // Credits the time spent away since the saved close time.
  void resume_step();
};
