/*
 * Computes easing curves and converts between them and their names. The enum value drives both:
 * ease() splits it into a family and a form and derives the out and in-out forms from in_curve(),
 * while to_string() and ease_from_name() use it as an index into kNames. The enum, the families in
 * in_curve() and kNames must therefore keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace engine {

namespace {

// The "in" form of each family; out and in-out are built from it so the
// three stay mirror images of each other.
float in_curve(int family, float t) {
  switch (family) {
    case 0:
      return t * t;
    case 1:
      return t * t * t;
    case 2:
      return t * t * t * t;
    case 3:
      return t * t * t * t * t;
    case 4:
      return 1 - std::cos(t * kPi / 2);
    case 5:
      // 2^-10 is about 0.001, not 0, so the start is pinned.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case 6:
      // For t above 1 the difference turns negative, and the root would be NaN without the max.
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case 7: {
      constexpr float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case 8: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      constexpr float period = 0.3f;
      return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
    }
    case 9: {
      // Mirror of the bouncing fall.
      float u = 1 - t;
      float out;
      // Four parabolas joined at their ends: t = 0 gives u = 1, the last piece yields 0.015625 +
      // 0.984375 = 1, and the result is 0.
      if (u < 1 / 2.75f) {
        out = 7.5625f * u * u;
      } else if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        out = 7.5625f * u * u + 0.75f;
      } else if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        out = 7.5625f * u * u + 0.9375f;
      } else {
        u -= 2.625f / 2.75f;
        out = 7.5625f * u * u + 0.984375f;
      }
      return 1 - out;
    }
  }
  return t;
}

constexpr std::array<const char*, 31> kNames = {
    "linear",          "easeInQuad",     "easeOutQuad",      "easeInOutQuad", "easeInCubic",
    "easeOutCubic",    "easeInOutCubic", "easeInQuart",      "easeOutQuart",  "easeInOutQuart",
    "easeInQuint",     "easeOutQuint",   "easeInOutQuint",   "easeInSine",    "easeOutSine",
    "easeInOutSine",   "easeInExpo",     "easeOutExpo",      "easeInOutExpo", "easeInCirc",
    "easeOutCirc",     "easeInOutCirc",  "easeInBack",       "easeOutBack",   "easeInOutBack",
    "easeInElastic",   "easeOutElastic", "easeInOutElastic", "easeInBounce",  "easeOutBounce",
    "easeInOutBounce",
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

float ease(Ease e, float t) {
  if (e == Ease::Linear) return t;
  // OutCubic is 5, so index is 4: family 1 (cubic), remainder 1 (out).
  int index = static_cast<int>(e) - 1;
  int family = index / 3;
  switch (index % 3) {
    case 0:
      return in_curve(family, t);
    case 1:
      return 1 - in_curve(family, 1 - t);
    default:
      // For InOutQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
      return t < 0.5f ? in_curve(family, 2 * t) / 2 : 1 - in_curve(family, 2 - 2 * t) / 2;
  }
}

std::optional<Ease> ease_from_name(std::string_view name) {
  std::string key = lower(name);
  // "outQuad" becomes "easeoutquad"; "linear" is the one name without the prefix.
  if (key.rfind("ease", 0) != 0 && key != "linear") key = "ease" + key;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (lower(kNames[i]) == key) return static_cast<Ease>(i);
  return std::nullopt;
}

const char* to_string(Ease e) {
  auto i = static_cast<std::size_t>(e);
  return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace engine
