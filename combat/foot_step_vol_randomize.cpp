/*
 * Launches a routine at start that ends after one frame.
 */
#include "combat/foot_step_vol_randomize.h"

#include "engine/audio/audio_source.h"

void FootStepVolRandomize::start() {
  start_routine(settle());
}

engine::Routine FootStepVolRandomize::settle() {
  co_await engine::next_frame();
}
