// The wave level's stopwatch: started when the player's guns come out and
// read once by the result screen, whose medal goes by it. It runs on the
// run's clock, so a replay earns the same medal.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/run_stopwatch.h"

class Timer : public engine::Behaviour<Timer> {
 public:
  // Made when the component starts; until then every reading is 0.
  std::optional<engine::RunStopwatch> stopwatch;
  double seconds = 0;
  // hours:minutes:seconds with seven fraction digits when there is a fraction.
  std::string time;

  void start() override;

  void startTime();
  // Keeps the elapsed time and answers it in whole seconds, halves to the
  // even neighbour (2.5 gives 2, 3.5 gives 4).
  float stopTime();

  static std::string format(double seconds);

  static void register_methods(engine::MethodTable<Timer>& m) {
    m.add("startTime", &Timer::startTime);
  }
};
