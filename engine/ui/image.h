// A screen image: a sprite, a tint and, for bars and timers, how much of it is
// shown (fill amount, 0..1).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Image : public Behaviour<Image> {
 public:
  std::string sprite;
  Color color = Color::white();
  // Whether taps on the image stop at it.
  bool raycast_target = true;

  float fill_amount() const { return fill_amount_; }
  // Kept within 0..1, as bars read it back.
  void set_fill_amount(float f) { fill_amount_ = mathf::clamp01(f); }

 private:
  float fill_amount_ = 1;
};

}  // namespace engine
