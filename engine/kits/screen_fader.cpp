#include "engine/kits/screen_fader.h"

#include "engine/scene/world.h"

namespace engine {

void ScreenFader::fade_to(Color target, float seconds) {
  if (seconds <= 0) {
    set_overlay(target);
    on_faded.raise();
    return;
  }
  from_ = color_;
  to_ = target;
  duration_ = seconds;
  elapsed_ = 0;
  fading_ = true;
  // A fade asked for during a frame counts from the next one, whichever
  // component updates first.
  started_frame_ = world().time().frame_count();
}

void ScreenFader::set_overlay(Color c) {
  color_ = c;
  fading_ = false;
}

void ScreenFader::update() {
  const Time& t = world().time();
  if (!fading_ || t.frame_count() == started_frame_) return;
  elapsed_ += use_unscaled_time ? t.unscaled_delta_time() : t.delta_time();
  if (elapsed_ + 1e-6 >= duration_) {
    color_ = to_;
    fading_ = false;
    on_faded.raise();
    return;
  }
  color_ = lerp(from_, to_, static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
