/*
 * start looks up the image on this object once, and update then gives it a white tint with a new
 * alpha.
 */
#include "level_flow/ugui_sprite_glow_animation.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

void UGUISpriteGlowAnimation::start() {
  _image = game_object().get<engine::Image>();
  is_initialized = true;
}

void UGUISpriteGlowAnimation::update() {
  if (!is_initialized) return;
  // Read before the phase advances, so a phase of 0 is drawn first, as alpha 0.
  const float a = std::sin(summation);
  summation += world().time().delta_time() * Animationtime * world().time().time_scale();
  if (engine::Image* image = _image.get()) image->color = {1, 1, 1, a};
}
