/*
 * Keeps the hour of the day and moves it on with the frame time while updating is enabled.
 */
#include "engine/kits/sky.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void SkyManager::set_timeline(float hour) {
  if (!std::isfinite(hour)) return;
  // -25 becomes -1 and then 23; the outer fmod turns the 24 that -24 would give into 0.
  if (hour < 0 || hour > kHoursPerDay)
    hour = std::fmod(std::fmod(hour, kHoursPerDay) + kHoursPerDay, kHoursPerDay);
  timeline_ = hour;
}

void SkyManager::update() {
  if (!update_enabled_ || hours_per_second == 0) return;
  float next = timeline_ + hours_per_second * world().time().delta_time();
  if (next >= kHoursPerDay) next -= kHoursPerDay;
  set_timeline(next);
}

}  // namespace engine
