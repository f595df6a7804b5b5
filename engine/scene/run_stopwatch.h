// A stopwatch on the run's own clock: the real seconds since start-up that the
// frame loop counts (unscaled, so it runs on through the game's pause), not
// the machine's. A measured time that feeds game state (a medal by time)
// therefore repeats frame for frame in a replay. Never started, it reads 0.
#pragma once

namespace engine {

class Time;

class RunStopwatch {
 public:
  explicit RunStopwatch(const Time& clock) : clock_(&clock) {}

  // Back to 0 and running.
  void restart();
  void stop();
  void reset();
  bool running() const { return running_; }
  double seconds() const;

 private:
  const Time* clock_;
  double started_at_ = 0;
  double kept_ = 0;  // seconds up to the last stop
  bool running_ = false;
};

}  // namespace engine
