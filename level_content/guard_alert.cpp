/*
 * Sends the guards after the hero and pulses an alarm light. The two functions share no state;
 * callers start them separately.
 */
#include "level_content/guard_alert.h"

#include "enemies/ai_controller.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"

namespace guard_alert {

void alert_every_guard(engine::World& world) {
  for (AIController* brain : world.find_objects_of_type<AIController>()) {
    brain->runThreshold = 100;
    brain->isNeedToChase = true;
    brain->isAlert = true;
  }
}

engine::Routine alarm_light_pulse(engine::Ref<engine::Light> light) {
  for (;;) {
    while (light && light->intensity < kPulseTop) {
      // Steps go by frame, not by time: 0.5 to 1 takes about 50 frames, so a higher frame rate
      // pulses faster.
      light->intensity += kPulseStep;
      co_await engine::end_of_frame();
    }
    co_await engine::end_of_frame();
    while (light && light->intensity > kPulseBottom) {
      light->intensity -= kPulseStep;
      co_await engine::end_of_frame();
    }
    // A light lost in mid-pulse fails both loop tests, so the routine ends here.
    if (!light) co_return;  // nothing left to pulse
  }
}

}  // namespace guard_alert
