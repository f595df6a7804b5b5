// A stand-alone refill timer with the energy store's scheme under a key of
// its own ("adrenalineValueGeneric" + id): it fills in real time, also while
// the game is away, crediting the time since the saved close time.
#pragma once

#include <string>

#include "engine/scene/component.h"

class GenericTimer : public engine::Behaviour<GenericTimer> {
 public:
  float timerValue = 0;
  float timerValuePreviousSession = 0;
  float maxSecToCompleteTimer = 600;
  float maxTimerValue = 100;
  std::string id = "null";
  float secondsPlayed = 0;

  const std::string& ID() const { return id; }
  void ID(std::string value) { id = std::move(value); }

  float TimerValue() const { return timerValue * maxTimerValue; }
  float TimerValueMax() const { return maxTimerValue; }
  float TimerPercentage() const { return timerValue; }
  float RemainingSeconds() const { return (1 - timerValue) * maxSecToCompleteTimer; }
  void FillTimer();

  void awake() override;
  void start() override;
  void update() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;

 private:
  void resume_step();
};
