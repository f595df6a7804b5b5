/*
 * Passes an hour to the sky manager and blends three-point colour records by day fraction. setTime
 * stores the hour first, because Timeline reads it back from the slider.
 */
#include "combat/day_night_cycle.h"

#include "engine/kits/sky.h"

namespace {

engine::Color blend(engine::Color a, engine::Color b, float t) {
  // Clamping keeps the result between a and b when t falls outside 0 to 1.
  t = engine::mathf::clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

void DayNightCycle::register_methods(engine::MethodTable<DayNightCycle>& m) {
  m.add("setTime", &DayNightCycle::setTime);
  m.add("disbaleSkyUpdate", &DayNightCycle::disbaleSkyUpdate);
}

void DayNightCycle::setTime(float hour) {
  DayNightSlider = hour;
  Timeline();
}

float DayNightCycle::Timeline() {
  if (engine::SkyManager* sky = skyManager.get()) sky->set_timeline(DayNightSlider);
  // Hour 18 gives 0.75.
  return DayNightSlider / 24.0f;
}

// A value of 0.25 lies a quarter of the way from start to peak; 0.75 lies three quarters of the
// way from peak to end.
engine::Color DayNightCycle::GetNewColor(const mColorValues& v, float dayNightValue) {
  // The blend factor is the day fraction itself in both halves, as the sky scripts always did.
  if (dayNightValue <= 0.5f) return blend(v.colorStartValue, v.colorPeakValue, dayNightValue);
  return blend(v.colorPeakValue, v.colorEndValue, dayNightValue);
}

void DayNightCycle::disbaleSkyUpdate() {
  if (engine::SkyManager* sky = skyManager.get()) sky->set_update_enabled(false);
}
