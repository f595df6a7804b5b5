// Easing curves shared by both tween libraries. An ease maps the linear
// fraction of a tween (0..1) to the fraction of the way travelled; back and
// elastic curves overshoot outside 0..1 on purpose.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// After Linear, families of three (in, out, in-out) in a fixed order: ease()
// finds the curve from the position.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// f(0) = 0 and f(1) = 1 for every curve.
float ease(Ease e, float t);

// Names as scenes and option tables write them: "linear", "easeInQuad",
// "easeOutExpo", "easeInOutSine", ... (letter case ignored; "in"/"out"/"inOut"
// without the "ease" prefix are accepted too). Unknown names answer nothing.
std::optional<Ease> ease_from_name(std::string_view name);
// "linear", "easeInQuad", ...
const char* to_string(Ease e);

}  // namespace engine
