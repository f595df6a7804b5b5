// A full-screen colour overlay: fades to a colour over some seconds or is
// set at once. Counts scaled time unless told otherwise, so a fade started
// during a pause holds until the game resumes.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class ScreenFader : public Behaviour<ScreenFader> {
 public:
  bool use_unscaled_time = false;
  // Raised once when a fade reaches its colour.
  Event<> on_faded;

  // From the current overlay to `target`; 0 seconds or less sets it at once.
  void fade_to(Color target, float seconds);
  void set_overlay(Color c);

  Color color() const { return color_; }
  float alpha() const { return color_.a; }
  bool is_fading() const { return fading_; }

  void update() override;

 private:
  Color color_ = Color::clear();
  Color from_ = Color::clear();
  Color to_ = Color::clear();
  double duration_ = 0;
  double elapsed_ = 0;
  std::uint64_t started_frame_ = 0;
  bool fading_ = false;
};

}  // namespace engine
