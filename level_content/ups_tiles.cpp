/*
 * Adds the sine step to the current position rather than to a stored origin, so steps accumulate;
 * y wins over x, and z is used when neither flag is set.
 */
#include "level_content/ups_tiles.h"

#include <cmath>

#include "engine/scene/world.h"

void ups_tiles::update() {
  if (!is_floating) return;
  const float step = std::sin(static_cast<float>(world().time().time())) * float_range;
  engine::Vec3 p = transform().position();
  if (is_around_y_axis)
    p.y += step;
  else if (is_around_x_axis)
    p.x += step;
  else
    p.z += step;
  transform().set_position(p);
}
