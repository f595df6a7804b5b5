/*
 * Measures one span of real time, read live from started_at_ while running and frozen in kept_ by
 * stop().
 */
#include "engine/scene/run_stopwatch.h"

#include "engine/scene/world.h"

namespace engine {

void RunStopwatch::restart() {
  kept_ = 0;
  started_at_ = clock_->realtime_since_startup();
  running_ = true;
}

void RunStopwatch::stop() {
  // A second stop must not add the span again.
  if (!running_) return;
  kept_ += clock_->realtime_since_startup() - started_at_;
  running_ = false;
}

void RunStopwatch::reset() {
  kept_ = 0;
  running_ = false;
}

double RunStopwatch::seconds() const {
  return running_ ? kept_ + clock_->realtime_since_startup() - started_at_ : kept_;
}

}  // namespace engine
