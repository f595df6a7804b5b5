#include "enemies/cool_down_message.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void CoolDownMessage::start() {
  _image = game_object().get<engine::Text>();
  is_initialized = true;
}

void CoolDownMessage::update() {
  if (!is_initialized || !_image) return;
  // Negative alphas show nothing, so the text is lit half of each period.
  _image->color.a = std::sin(summation);
  const auto& t = world().time();
  summation += t.delta_time() * Animationtime * t.time_scale();
}
