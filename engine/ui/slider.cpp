#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

void Slider::set_value(float v) {
  // Reversed bounds, such as 1 and 0, still give a valid range.
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = mathf::clamp(v, lo, hi);
  if (whole_numbers) v = std::round(v);
  if (v == value_) return;
  // Stored before raising, so a listener reading value() sees the new one.
  value_ = v;
  on_value_changed.raise(value_);
}

float Slider::normalized_value() const {
  return mathf::inverse_lerp(min_value, max_value, value_);
}

}  // namespace engine
